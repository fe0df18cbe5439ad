// What the movie player stand-in shows: the picture a movie path names, the limits it accepts,
// where a picture is placed in "showAll" scale, and colour texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The pictures a movie stands for, in the order tried: the movie's folder and base name with
// ".gif", then ".png". None for an empty path, one of spaces, a path without a base name or one
// longer than kMaxMoviePathChars.
std::vector<std::string> MoviePictureCandidates(const std::string& moviePath);
constexpr size_t kMaxMoviePathChars = 259;

// A picture file is shown only when it is at most this large and its size at most this.
constexpr uint64_t kMaxMovieFileBytes = 8u * 1024u * 1024u;
constexpr int32_t kMaxMovieSide = 2048;
bool IsMovieFileSizeAccepted(uint64_t bytes);
bool IsMovieImageSizeAccepted(int32_t width, int32_t height);

struct SPlaceRect {
    int32_t left, top, right, bottom;
};
// "showAll": the picture as large as fits inside bounds keeping its proportions, centred.
// Empty (all zero) for a picture or bounds without area.
SPlaceRect ShowAllRect(int32_t width, int32_t height, const SPlaceRect& bounds);
// The picture pixel under (x, y) of bounds, or false outside the placed picture.
bool PicturePixelAt(int32_t width, int32_t height, const SPlaceRect& bounds, int32_t x, int32_t y,
                    int32_t* px, int32_t* py);

// A colour text "RRGGBB" or "AARRGGBB" in hexadecimal (an optional leading '#'); the alpha is
// ignored. Gives 0xRRGGBB, or false for any other text.
bool ParseColourText(const std::string& text, uint32_t* rgb);

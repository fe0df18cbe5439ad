// What playing a magic action does with the movie already loaded, and the message it carries.
#pragma once

#include <string>

enum class EMovieStart {
    kLoad,    // another movie: loaded directly
    kReload,  // the same movie again: unloaded through " " and loaded afresh
};

// The same path (ASCII letters compared without case, two-byte GBK characters as they stand)
// reloads; any other path, or none before, loads.
EMovieStart ChooseMovieStart(const std::string& currentMovie, const std::string& path);

// The longest tip a movie is given, in bytes.
constexpr size_t kMaxTipBytes = 199;
// Another player's text for the movie: empty for null, else cut to kMaxTipBytes bytes at a
// whole GBK character.
std::string MovieTip(const char* tip);

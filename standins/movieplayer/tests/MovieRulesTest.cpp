// The stand-in player's picture choice, limits, placement and colour texts.
#include "MovieRules.h"

#include <gtest/gtest.h>

// Checks the rules that turn a movie path, a size, a point or a colour text into a player
// decision. Each test runs a table or a few direct calls against free functions and shares no
// state with the others, so the tests can run in any order. Most limits are tried on both sides of
// the boundary, so moving one by a single step makes a test fail.
TEST(MovieRules, PictureCandidatesFromFolderAndBaseName) {
    const struct {
        const char* movie;
        std::vector<std::string> expected;
    } cases[] = {
        {"C:\\act\\smile.swf", {"C:\\act\\smile.gif", "C:\\act\\smile.png"}},
        {"C:\\act.d\\smile", {"C:\\act.d\\smile.gif", "C:\\act.d\\smile.png"}},
        {"smile.a.swf", {"smile.a.gif", "smile.a.png"}},
        {"", {}},
        {" ", {}},
        {"   ", {}},
        {"C:\\act\\.swf", {}},
        {"C:\\act\\", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(MoviePictureCandidates(c.movie), c.expected) << c.movie;
    // The path limit is inclusive: exactly kMaxMoviePathChars characters still give the gif and
    // the png, one more gives an empty list.
    EXPECT_EQ(MoviePictureCandidates(std::string(kMaxMoviePathChars, 'a')).size(), 2u);
    EXPECT_TRUE(MoviePictureCandidates(std::string(kMaxMoviePathChars + 1, 'a')).empty());
}

TEST(MovieRules, FileAndImageLimits) {
    EXPECT_FALSE(IsMovieFileSizeAccepted(0));
    EXPECT_TRUE(IsMovieFileSizeAccepted(1));
    // 8 * 1024 * 1024 = 8388608 bytes is the last size taken; the next byte is refused, as is an
    // empty file.
    EXPECT_TRUE(IsMovieFileSizeAccepted(8u * 1024 * 1024));
    EXPECT_FALSE(IsMovieFileSizeAccepted(8u * 1024 * 1024 + 1));
    const struct {
        int32_t w, h;
        bool accepted;
    } sizes[] = {{1, 1, true},   {2048, 2048, true}, {2049, 1, false}, {1, 2049, false},
                 {0, 10, false}, {10, 0, false},     {-1, 5, false}};
    for (const auto& s : sizes)
        EXPECT_EQ(IsMovieImageSizeAccepted(s.w, s.h), s.accepted) << s.w << " x " << s.h;
}

TEST(MovieRules, ShowAllFitsAndCentres) {
    // The 200 x 100 picture in 100 x 100 is halved to 100 x 50, and the 50 left over is split into
    // 25 above and 25 below. A picture or bounds with a zero side gives the all-zero rectangle.
    const struct {
        int32_t w, h;
        SPlaceRect bounds, expected;
    } cases[] = {
        {100, 100, {0, 0, 200, 100}, {50, 0, 150, 100}},
        {200, 100, {0, 0, 100, 100}, {0, 25, 100, 75}},
        {50, 50, {10, 20, 110, 120}, {10, 20, 110, 120}},
        {0, 50, {0, 0, 100, 100}, {0, 0, 0, 0}},
        {50, 50, {0, 0, 0, 100}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SPlaceRect r = ShowAllRect(c.w, c.h, c.bounds);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST(MovieRules, PixelUnderAPointOfThePlacedPicture) {
    int32_t px = -1, py = -1;
    // 10 x 10 picture shown at 50..150 of 200 x 100: 10 screen pixels per picture pixel.
    ASSERT_TRUE(PicturePixelAt(10, 10, {0, 0, 200, 100}, 50, 0, &px, &py));
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    // (149 - 50) / 10 = 9, the last picture pixel. The right edge is exclusive, so x = 150 below
    // already misses.
    ASSERT_TRUE(PicturePixelAt(10, 10, {0, 0, 200, 100}, 149, 99, &px, &py));
    EXPECT_EQ(px, 9);
    EXPECT_EQ(py, 9);
    EXPECT_FALSE(PicturePixelAt(10, 10, {0, 0, 200, 100}, 49, 50, &px, &py));
    EXPECT_FALSE(PicturePixelAt(10, 10, {0, 0, 200, 100}, 150, 50, &px, &py));
    EXPECT_FALSE(PicturePixelAt(0, 0, {0, 0, 200, 100}, 60, 50, &px, &py));
}

TEST(MovieRules, ColourTexts) {
    const struct {
        const char* text;
        bool ok;
        uint32_t rgb;
    } cases[] = {{"FFFFFFFF", true, 0xFFFFFF},
                 {"00000000", true, 0},
                 {"#ff8000", true, 0xFF8000},
                 {"12345678", true, 0x345678},
                 {"FFFFF", false, 0},
                 {"GG0000", false, 0},
                 {"", false, 0},
                 {"#", false, 0},
                 {"0x0000", false, 0}};
    for (const auto& c : cases) {
        // This start value matches no expected colour, so an accepted text that left the output
        // unwritten would fail. For a refused text only the return value is checked.
        uint32_t rgb = 0xDEAD;
        EXPECT_EQ(ParseColourText(c.text, &rgb), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(rgb, c.rgb) << c.text;
        }
    }
}

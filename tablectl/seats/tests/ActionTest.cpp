// Magic-action placement and the movie's load-or-reload choice and tip.
#include "ActionPlacement.h"
#include "MoviePlayChoice.h"

#include <gtest/gtest.h>

namespace {

// Checks where a magic action's rectangle lands for seats 0 and 2, and how a movie path and its
// tip are treated. The two boards are those of the large layout in an 800 x 600 client and are the
// only data the tests share. Each test calls a function directly and compares the result, so the
// order of the tests does not matter.
constexpr HandRect kSeat0Board{20, 405, 140, 565};
constexpr HandRect kSeat2Board{340, 5, 460, 165};

// Seat 0 keeps the board's bottom-left corner, so a height of 250 puts the top at 565 - 250 = 315.
// Seat 2 keeps the top-left corner and grows down and to the right.
TEST(ActionPlacementTest, SeatZeroStandsOnTheBoardOthersHangFromIt) {
    EXPECT_EQ((HandRect{20, 315, 270, 565}),
              ActionRect(0, kSeat0Board, 250, 250, "飞吻", 1024, 768));
    EXPECT_EQ((HandRect{340, 5, 640, 105}),
              ActionRect(2, kSeat2Board, 300, 100, "飞吻", 1024, 768));
}

// Seat 0's top still comes from the catalogue height, 565 - 250 = 315, and the 200 square hangs
// from there, so it ends at 515 and not at the board's bottom.
TEST(ActionPlacementTest, LaughingActionIsTwoHundredSquareFromTheSameCorner) {
    EXPECT_EQ((HandRect{20, 315, 220, 515}),
              ActionRect(0, kSeat0Board, 250, 250, "哈哈笑", 1024, 768));
    EXPECT_EQ((HandRect{340, 5, 540, 205}),
              ActionRect(2, kSeat2Board, 300, 100, "哈哈笑", 1024, 768));
    // No name is not the laughing action.
    EXPECT_EQ((HandRect{340, 5, 640, 105}),
              ActionRect(2, kSeat2Board, 300, 100, nullptr, 1024, 768));
}

// Sizes of 0 and -5 become 1, and 5000 becomes the screen's 1024 or 768, giving 340 + 1024 = 1364.
// A screen of 0 x 0 still leaves 1 x 1.
TEST(ActionPlacementTest, CatalogueSizesAreClampedToTheScreen) {
    EXPECT_EQ((HandRect{340, 5, 341, 6}), ActionRect(2, kSeat2Board, 0, -5, "", 1024, 768));
    EXPECT_EQ((HandRect{340, 5, 1364, 773}), ActionRect(2, kSeat2Board, 5000, 5000, "", 1024, 768));
    EXPECT_EQ((HandRect{20, 564, 21, 565}), ActionRect(0, kSeat0Board, 9, 9, "", 0, 0));
}

TEST(MoviePlayChoiceTest, SamePathInAnotherCaseReloadsAnyOtherLoads) {
    const struct {
        const char* current;
        const char* path;
        EMovieStart start;
    } cases[] = {
        {"C:\\Magic\\kiss.swf", "c:\\MAGIC\\KISS.SWF", EMovieStart::kReload},
        {"C:\\Magic\\kiss.swf", "C:\\Magic\\kiss.swf", EMovieStart::kReload},
        {"C:\\Magic\\kiss.swf", "C:\\Magic\\wave.swf", EMovieStart::kLoad},
        {"C:\\Magic\\kiss.swf", "C:\\Magic\\kiss.swf2", EMovieStart::kLoad},
        {"", "C:\\Magic\\kiss.swf", EMovieStart::kLoad},
        // GBK trail bytes that look like ASCII letters are not folded: 0x81 0x61 is not 0x81 0x41.
        {"C:\\\x81\x61.swf", "C:\\\x81\x41.swf", EMovieStart::kLoad},
        {"C:\\魔法\\a.swf", "c:\\魔法\\A.swf", EMovieStart::kReload},
    };
    for (const auto& c : cases) EXPECT_EQ(c.start, ChooseMovieStart(c.current, c.path)) << c.path;
}

TEST(MoviePlayChoiceTest, TipIsBoundedAtAWholeCharacter) {
    EXPECT_EQ("", MovieTip(nullptr));
    EXPECT_EQ("你好", MovieTip("你好"));
    EXPECT_EQ(std::string(199, 'a'), MovieTip(std::string(300, 'a').c_str()));
    // In GBK the text is 240 bytes long, and byte 199 is the first half of a character, so the cut
    // falls back to 198.
    std::string wide;
    for (int i = 0; i < 120; ++i) wide += "好";
    const std::string cut = MovieTip(wide.c_str());
    EXPECT_EQ(198u, cut.size());
    EXPECT_EQ(wide.substr(0, 198), cut);
}

}  // namespace

// Avatar rotation, board geometry, board ids, core size and the board link.
#include "AvatarBoardGeometry.h"
#include "AvatarRotation.h"
#include "BoardLink.h"

#include <gtest/gtest.h>

namespace {

// Checks avatar rotation, placement on the board, board ids and the browser argument made from a
// board's link. ExpectStep compares the shown index and the timer period together, because a
// rotation step yields both. Rotation, placement and link results depend on the arguments alone,
// but the id counter and the core size are process-wide, so their test resets the first and puts
// the second back.
void ExpectStep(int32_t shown, uint32_t periodMs, CAvatarRotationStep step) {
    EXPECT_EQ(shown, step.shown);
    EXPECT_EQ(periodMs, step.periodMs);
}

// The period belongs to the board being turned to, not the one left: going from 0 to 1 gives board
// 1's 60 seconds.
TEST(AvatarRotationTest, ThreeBoardsTurnForTheirOwnSecondsAndWrap) {
    const std::vector<int32_t> seconds{5, 60, 10};
    ExpectStep(0, 5000, FirstAvatar(seconds));
    ExpectStep(1, 60000, NextAvatar(0, seconds));
    ExpectStep(2, 10000, NextAvatar(1, seconds));
    ExpectStep(0, 5000, NextAvatar(2, seconds));
    // A current index that no longer exists (a board went) starts again at 0.
    ExpectStep(0, 5000, NextAvatar(7, seconds));
}

// A single board still gets a period and stays at index 0; with none the index is -1 and the
// period 0.
TEST(AvatarRotationTest, OneBoardStaysAndNoBoardKillsTheTimer) {
    ExpectStep(0, 7000, FirstAvatar({7}));
    ExpectStep(0, 7000, NextAvatar(0, {7}));
    ExpectStep(-1, 0, FirstAvatar({}));
    ExpectStep(-1, 0, NextAvatar(0, {}));
}

// The limit of 86400 seconds gives 86400000 ms, which fits 32 bits. INT32_MAX seconds would not,
// so the clamp has to come before a 32-bit multiplication.
TEST(AvatarRotationTest, DisplaySecondsAreClampedToOneSecondAndOneDay) {
    const struct {
        int32_t seconds;
        uint32_t ms;
    } cases[] = {{-3, 1000},        {0, 1000},         {1, 1000},
                 {86400, 86400000}, {86401, 86400000}, {INT32_MAX, 86400000}};
    for (const auto& c : cases) EXPECT_EQ(c.ms, AvatarDisplayPeriodMs(c.seconds)) << c.seconds;
}

// The avatar touches its side and is centred vertically: (160 - 110) / 2 = 25. With a height of
// 161 both margins are still 25, so the avatar is stretched to 111, from 25 to 136.
TEST(AvatarBoardGeometryTest, AvatarPlaceOnEitherSide) {
    EXPECT_EQ((HandRect{30, 0, 120, 160}), AvatarPlace(kBoardSideRight, 120, 160, 90, 160));
    EXPECT_EQ((HandRect{0, 0, 90, 160}), AvatarPlace(kBoardSideLeft, 120, 160, 90, 160));
    EXPECT_EQ((HandRect{60, 25, 120, 135}), AvatarPlace(kBoardSideRight, 120, 160, 60, 110));
    // Odd differences round toward zero on both edges.
    EXPECT_EQ((HandRect{0, 25, 60, 136}), AvatarPlace(kBoardSideLeft, 120, 161, 60, 110));
    // A side that is neither left nor right gives an empty place.
    EXPECT_EQ((HandRect{0, 0, 0, 0}), AvatarPlace(0, 120, 160, 90, 160));
    // The mark starts where the 30 pixels left free by a 90 wide avatar start: at 0 or at 90.
    EXPECT_EQ(0, BoardMarkLeft(kBoardSideRight, 90));
    EXPECT_EQ(90, BoardMarkLeft(kBoardSideLeft, 90));
}

// A core needs both width and height. Its own size, here 20 x 30, does not set the source, which
// is 90 x 160 from its corner: 10 + 90 = 100 and 20 + 160 = 180.
TEST(AvatarBoardGeometryTest, CoreRectangleShowsNinetyBySixtyAtItsCorner) {
    const CAvatarSource none = AvatarSource(10, 20, 10, 50);
    EXPECT_FALSE(none.hasCore);
    EXPECT_FALSE(AvatarSource(10, 20, 30, 20).hasCore);
    const CAvatarSource core = AvatarSource(10, 20, 30, 50);
    EXPECT_TRUE(core.hasCore);
    EXPECT_EQ((HandRect{10, 20, 100, 180}), core.source);
}

TEST(AvatarBoardGeometryTest, BoardIdsStepByTenAndCoreSizeIsProcessWide) {
    // Makes the expected 5000 independent of ids taken earlier in the process.
    ResetBoardIdsForTest();
    EXPECT_EQ(5000, TakeNextBoardId());
    EXPECT_EQ(5010, TakeNextBoardId());
    EXPECT_EQ(5020, TakeNextBoardId());
    EXPECT_EQ(120, AvactCoreWidth());
    EXPECT_EQ(160, AvactCoreHeight());
    SetAvactCoreSize(60, 110);
    EXPECT_EQ(60, AvactCoreWidth());
    EXPECT_EQ(110, AvactCoreHeight());
    // Puts back the size expected above, so that later tests or a repeated run find it unchanged.
    SetAvactCoreSize(120, 160);
}

// No value means the link is not opened, while an empty string means the browser opens without an
// argument. A quote inside a link would end the quoted argument early, so such a link gives no
// value.
TEST(BoardLinkTest, OnlyWebLinksOpenQuotedAndAnEmptyOneOpensTheBrowserBare) {
    const struct {
        const char* link;
        std::optional<std::string> parameter;
    } cases[] = {
        {"http://example.test/a", "\"http://example.test/a\""},
        {"http://example.test/a b", std::nullopt},  // a blank would split the argument
        {"HTTPS://example.test", "\"HTTPS://example.test\""},
        {"", ""},
        {nullptr, ""},
        {"ftp://example.test", std::nullopt},
        {"calc.exe", std::nullopt},
        {"http:/x", std::nullopt},
        {"http://x\" -new", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.parameter, BoardLinkParameter(c.link)) << (c.link ? c.link : "(null)");
}

}  // namespace

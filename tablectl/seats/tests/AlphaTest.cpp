// Alpha from the white and black pictures, premultiplication, and visible rows to rectangles.
#include "AlphaPixels.h"
#include "AlphaRuns.h"

#include <gtest/gtest.h>

namespace {

// Checks the steps from two renderings of a picture to its visible area: alpha from the white and
// black versions, colour scaled by alpha, and rows of visible pixels gathered into rectangles.
// Pixels are four bytes with alpha last. For the rectangle tests, Picture builds pixels from rows
// of alpha values and Collect records the batches that CollectVisibleRuns hands to its callback.
TEST(AlphaPixelsTest, AlphaFromTheTwoBackgrounds) {
    const struct {
        uint8_t white[4];
        uint8_t black[4];
        uint8_t alpha;
    } cases[] = {
        {{255, 255, 255, 0}, {0, 0, 0, 0}, 0},       // fully transparent
        {{10, 20, 30, 0}, {10, 20, 30, 0}, 255},     // opaque
        {{200, 100, 50, 0}, {100, 50, 25, 0}, 197},  // (100 + 50 + 25) / 3 = 58
        {{10, 10, 10, 0}, {20, 20, 20, 0}, 9},       // each -10 taken as 246
        {{255, 255, 254, 0}, {0, 0, 0, 0}, 1},       // 764 / 3 truncates to 254
    };
    // The result is 255 less the truncated average of white minus black: 255 - 58 = 197 in the
    // third case. Where the black picture is the brighter one the difference wraps in a byte,
    // giving 255 - 246 = 9.
    for (const auto& c : cases) EXPECT_EQ(c.alpha, AlphaFromWhiteAndBlack(c.white, c.black));
}

// The fillers 7 and 99 show that the white picture's fourth byte has no influence and the black
// one's is overwritten, while the colours stay as they were.
TEST(AlphaPixelsTest, DeriveAlphaWritesOnlyTheFourthByteOfTheBlackPicture) {
    const uint8_t white[8] = {255, 255, 255, 7, 40, 50, 60, 7};
    uint8_t black[8] = {0, 0, 0, 99, 40, 50, 60, 99};
    DeriveAlpha(white, black, 2);
    const uint8_t expected[8] = {0, 0, 0, 0, 40, 50, 60, 255};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], black[i]) << i;
}

// Full alpha must leave a colour unchanged: dividing by 256 and truncating would turn 100 into 99.
TEST(AlphaPixelsTest, Premultiply) {
    EXPECT_EQ(128, Premultiply(255, 128));
    EXPECT_EQ(0, Premultiply(200, 0));
    EXPECT_EQ(100, Premultiply(100, 255));
    EXPECT_EQ(50, Premultiply(100, 128));
}

// The colours 1, 2, 3 are filler. The result carries no width, so callers pass Collect a w and h
// that match the rows.
std::vector<uint8_t> Picture(const std::vector<std::vector<uint8_t>>& alphaRows) {
    std::vector<uint8_t> pixels;
    for (const auto& row : alphaRows)
        for (uint8_t a : row) pixels.insert(pixels.end(), {1, 2, 3, a});
    return pixels;
}

std::vector<CRunBatch> Collect(const std::vector<uint8_t>& pixels, int32_t w, int32_t h,
                               bool* any) {
    std::vector<CRunBatch> batches;
    *any =
        CollectVisibleRuns(pixels.data(), w, h, [&](const CRunBatch& b) { batches.push_back(b); });
    // Each batch was copied when delivered, so the tests can inspect one after the collector has
    // gone on to the next.
    return batches;
}

TEST(AlphaRunsTest, AlphaFourIsOutFiveIsIn) {
    const auto pixels = Picture({{4, 5, 5, 0}, {255, 0, 255, 255}, {4, 4, 4, 4}});
    bool any = false;
    const auto batches = Collect(pixels, 4, 3, &any);
    EXPECT_TRUE(any);
    ASSERT_EQ(1u, batches.size());
    // Right and bottom edges are exclusive. The 0 at x = 1 splits the second row into two runs,
    // and the third row adds none, so the bounds end at 2.
    const std::vector<HandRect> expected{{1, 0, 3, 1}, {0, 1, 1, 2}, {2, 1, 4, 2}};
    ASSERT_EQ(expected.size(), batches[0].rects.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], batches[0].rects[i]);
    EXPECT_EQ((HandRect{0, 0, 4, 2}), batches[0].bounds);
}

TEST(AlphaRunsTest, ThreeThousandRectanglesFlushABatch) {
    // One row of 6001 pixels, every other one visible: 3001 runs.
    std::vector<uint8_t> row;
    for (int x = 0; x < 6001; ++x) row.push_back(x % 2 == 0 ? 255 : 0);
    bool any = false;
    const auto batches = Collect(Picture({row}), 6001, 1, &any);
    EXPECT_TRUE(any);
    ASSERT_EQ(2u, batches.size());
    EXPECT_EQ(3000u, batches[0].rects.size());
    // Visible pixels sit at even positions, so the 3000th run covers 5998 to 5999 and the last
    // one, at 6000, is left for the second batch.
    EXPECT_EQ((HandRect{0, 0, 5999, 1}), batches[0].bounds);
    ASSERT_EQ(1u, batches[1].rects.size());
    // The second batch starts with fresh bounds.
    EXPECT_EQ((HandRect{6000, 0, 6001, 1}), batches[1].bounds);
}

TEST(AlphaRunsTest, NothingVisibleFlushesOneEmptyBatchAndSaysSo) {
    // Starts as true so that the false below can only come from the call.
    bool any = true;
    const auto batches = Collect(Picture({{0, 4}, {3, 0}}), 2, 2, &any);
    EXPECT_FALSE(any);
    ASSERT_EQ(1u, batches.size());
    EXPECT_TRUE(batches[0].rects.empty());
    // With no rectangle to widen them the bounds keep their starting values, which are not a
    // usable rectangle.
    EXPECT_EQ((HandRect{0x7FFFFFFF, 0x7FFFFFFF, 0, 0}), batches[0].bounds);
    EXPECT_FALSE(CollectVisibleRuns(nullptr, 10, 10, [](const CRunBatch&) {}));
    EXPECT_FALSE(CollectVisibleRuns(Picture({{255}}).data(), 0, -1, [](const CRunBatch&) {}));
}

}  // namespace

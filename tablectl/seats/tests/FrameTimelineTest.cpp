// Frame delays read from the image property and the frame steps on a fake timer.
#include "FrameTimeline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<unsigned char> Property(const std::vector<uint32_t>& hundredths) {
    std::vector<unsigned char> bytes;
    for (uint32_t v : hundredths)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    return bytes;
}

TEST(FrameDelaysTest, PropertyValuesShortZerosAndNone) {
    const auto p = Property({10, 0, 25});
    EXPECT_EQ((std::vector<int32_t>{100, 200, 250}), FrameDelaysFromProperty(p.data(), 12, 3));
    // A short property: only whole values inside its length count.
    EXPECT_EQ((std::vector<int32_t>{100, 200, 200}), FrameDelaysFromProperty(p.data(), 8, 3));
    EXPECT_EQ((std::vector<int32_t>{100, 200, 200}), FrameDelaysFromProperty(p.data(), 11, 3));
    // More values than frames: the extra ones are not read.
    EXPECT_EQ((std::vector<int32_t>{100}), FrameDelaysFromProperty(p.data(), 12, 1));
    const auto zeros = Property({0, 0});
    EXPECT_EQ((std::vector<int32_t>{200, 200}), FrameDelaysFromProperty(zeros.data(), 8, 2));
    EXPECT_EQ((std::vector<int32_t>{200, 200, 200}), FrameDelaysFromProperty(nullptr, 0, 3));
    EXPECT_TRUE(FrameDelaysFromProperty(p.data(), 12, 0).empty());
    EXPECT_TRUE(FrameDelaysFromProperty(p.data(), 12, -4).empty());
    // A delay beyond a day cannot overflow: it counts as none.
    const auto huge = Property({0xFFFFFFFFu, 8640000u});
    EXPECT_EQ((std::vector<int32_t>{200, 86400000}), FrameDelaysFromProperty(huge.data(), 8, 2));
}

// Records the timer calls as text: "k" kill, "a100" arm for 100 ms.
class CFakeTimer : public IFrameTimer {
public:
    void Arm(uint32_t ms) override { log += "a" + std::to_string(ms) + " "; }
    void Kill() override { log += "k "; }
    std::string log;
};

TEST(FrameTimelineTest, EachFrameStaysForItsDelayAndTheLastWrapsToFrameZero) {
    CFrameTimeline timeline;
    timeline.Reset({100, 200, 300});
    CFakeTimer timer;
    std::vector<int32_t> frames;
    for (int i = 0; i < 5; ++i) frames.push_back(timeline.NextFrame(timer));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 0, 1}), frames);
    EXPECT_EQ("k a100 k a200 k a300 k a100 k a200 ", timer.log);
}

TEST(FrameTimelineTest, WithoutLoopTheWrapShowsFrameZeroAndArmsNothing) {
    CFrameTimeline timeline;
    timeline.Reset({100, 200});
    timeline.SetLoop(false);
    CFakeTimer timer;
    EXPECT_EQ(0, timeline.NextFrame(timer));
    EXPECT_EQ(1, timeline.NextFrame(timer));
    EXPECT_EQ(0, timeline.NextFrame(timer));
    EXPECT_EQ("k a100 k a200 k ", timer.log);
}

TEST(FrameTimelineTest, StillImageAndNoDelaysTouchNoTimer) {
    CFakeTimer timer;
    CFrameTimeline still;
    still.Reset({200});
    EXPECT_FALSE(still.IsAnimated());
    EXPECT_EQ(-1, still.NextFrame(timer));
    CFrameTimeline none;
    EXPECT_EQ(-1, none.NextFrame(timer));
    EXPECT_EQ("", timer.log);
}

}  // namespace

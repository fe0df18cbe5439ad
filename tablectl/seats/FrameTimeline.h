// Frames of an animated image in time: per-frame delays and the step to the next frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int32_t kDefaultFrameDelayMs = 200;

// Frame delays from the image's frame-delay property: one 32-bit little-endian value per frame
// in hundredths of a second. Values are read only within the property's length; a frame whose
// value is missing or 0 lasts kDefaultFrameDelayMs, as does every frame without a property
// (null value).
std::vector<int32_t> FrameDelaysFromProperty(const void* value, size_t length, int32_t frameCount);

// The timer that drives the frames (a window timer in the views, a fake in the tests).
class IFrameTimer {
public:
    virtual void Arm(uint32_t milliseconds) = 0;
    virtual void Kill() = 0;

protected:
    ~IFrameTimer() = default;
};

// The frame position of one image: NextFrame selects frame k and keeps it for delay k; after
// the last frame it goes on with frame 0 (and stops there when loop is off).
class CFrameTimeline {
public:
    // Forgets the position: frame 0 is the next one selected; loop on.
    void Reset(std::vector<int32_t> delays);
    void SetLoop(bool loop) { m_loop = loop; }
    bool IsAnimated() const { return m_delays.size() > 1; }
    int32_t FrameCount() const { return static_cast<int32_t>(m_delays.size()); }
    // Gives the frame to select, or -1 (nothing done) for a still image or no delays.
    int32_t NextFrame(IFrameTimer& timer);

private:
    std::vector<int32_t> m_delays;
    int32_t m_current = 0;
    bool m_loop = true;
};

// Frame delays and frame steps of animated images.
#include "FrameTimeline.h"

#include <cstring>
#include <utility>

// Turns an image's raw delay table into milliseconds and steps through its frames by timer. Reset
// takes the delays, then each timer tick calls NextFrame, which arms the timer for the frame it
// returns.
std::vector<int32_t> FrameDelaysFromProperty(const void* value, size_t length, int32_t frameCount) {
    std::vector<int32_t> delays(frameCount > 0 ? static_cast<size_t>(frameCount) : 0,
                                kDefaultFrameDelayMs);
    if (value == nullptr) return delays;
    const auto* bytes = static_cast<const unsigned char*>(value);
    // A length of 10 covers two whole values, so a third frame keeps the default.
    for (size_t i = 0; i < delays.size() && (i + 1) * 4 <= length; ++i) {
        const unsigned char* p = bytes + i * 4;
        // The top byte is widened first, since shifting 128 or more by 24 would overflow int.
        const uint32_t hundredths = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
        // A delay beyond a day is as broken as none.
        if (hundredths != 0 && hundredths <= 24u * 60 * 60 * 100)
            delays[i] = static_cast<int32_t>(hundredths) * 10;
    }
    return delays;
}

void CFrameTimeline::Reset(std::vector<int32_t> delays) {
    m_delays = std::move(delays);
    m_current = 0;
    m_loop = true;
}

int32_t CFrameTimeline::NextFrame(IFrameTimer& timer) {
    if (m_delays.size() <= 1) return -1;
    timer.Kill();
    int32_t selected = m_current;
    if (m_current < FrameCount()) {
        timer.Arm(static_cast<uint32_t>(m_delays[static_cast<size_t>(m_current)]));
    } else {
        // Delays {100, 50} give frames 0, 1, 0, 1. With loop off, frame 0 is shown without a
        // timer.
        m_current = 0;
        selected = 0;
        if (m_loop) timer.Arm(static_cast<uint32_t>(m_delays[0]));
    }
    ++m_current;
    return selected;
}

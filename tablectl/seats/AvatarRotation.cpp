// Avatar board rotation of a seat.
#include "AvatarRotation.h"

// Steps through a seat's boards by index, pairing each board with its timer period. The functions
// keep no state, so the caller passes the current index back.
uint32_t AvatarDisplayPeriodMs(int32_t seconds) {
    constexpr int32_t kDay = 24 * 60 * 60;
    if (seconds < 1) seconds = 1;
    if (seconds > kDay) seconds = kDay;
    return static_cast<uint32_t>(seconds) * 1000u;
}

CAvatarRotationStep FirstAvatar(const std::vector<int32_t>& seconds) {
    if (seconds.empty()) return CAvatarRotationStep{-1, 0};
    return CAvatarRotationStep{0, AvatarDisplayPeriodMs(seconds[0])};
}

CAvatarRotationStep NextAvatar(int32_t current, const std::vector<int32_t>& seconds) {
    if (seconds.empty()) return CAvatarRotationStep{-1, 0};
    int32_t next = current + 1;
    // With three boards, 2 is followed by 0; a negative or outdated index also restarts at 0.
    if (next < 0 || next >= static_cast<int32_t>(seconds.size())) next = 0;
    return CAvatarRotationStep{next, AvatarDisplayPeriodMs(seconds[static_cast<size_t>(next)])};
}

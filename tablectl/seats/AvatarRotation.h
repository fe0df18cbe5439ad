// Which of a seat's avatar boards shows, and for how long, as the seat turns them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Display seconds of an avatar item as the rotation timer's period: clamped to 1 s .. 24 h, so
// a bad catalogue value neither spins the timer nor overflows it.
uint32_t AvatarDisplayPeriodMs(int32_t seconds);

// One step of the rotation: the board to show (-1 none) and the timer period (0: kill the timer).
struct CAvatarRotationStep {
    int32_t shown;
    uint32_t periodMs;
};

// The seat's first board: board 0 for its display seconds; nothing (timer killed) without one.
CAvatarRotationStep FirstAvatar(const std::vector<int32_t>& seconds);
// The board after current, back to 0 past the last; nothing (and no timer) without boards.
CAvatarRotationStep NextAvatar(int32_t current, const std::vector<int32_t>& seconds);

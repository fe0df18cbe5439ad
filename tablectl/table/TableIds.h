// Timer ids, periods, seat limits and phases of the card table, in one place.
#pragma once

#include <cstdint>

// At most four seats: the seat arrays, pig flags and timer id blocks are sized for four.
constexpr int kMaxSeats = 4;

// Timers armed on the control window. A seat's clock timer id is its index (0 to 3).
enum : unsigned {
    kTimerLocalClock = 0,
    kTimerReview = 100,      // back to the current trick after a review step
    kTimerAutoStart = 103,   // acts as a click on 开始
    kTimerNeverArmed = 104,  // only ever killed, by a play
    kTimerPigCry = 108,      // next frame of the crying pig
    kTimerTrickPause = 200,  // the finished trick is filed
    kTimerAdvertisement = 210,
    kTimerAvatarBase = 240,  // + seat: next avatar board
    kTimerActionBase = 250,  // + seat: hide the seat's magic action; + seat count: the centre one
};

constexpr unsigned kReviewPeriodMs = 2000;
constexpr unsigned kAutoStartPeriodMs = 120000;
constexpr unsigned kTrickPausePeriodMs = 1500;
constexpr unsigned kActionPeriodMs = 7000;
constexpr unsigned kAdvertisementPeriodMs = 5000;

constexpr int32_t kDefaultClockPeriodMs = 1000;
constexpr int32_t kDefaultFullCount = 30;
// Another seat's clock counts up and stops once it reaches this.
constexpr int16_t kOtherClockLimit = 300;
// The local count at which the warning sound plays (the tick that shows one more).
constexpr int16_t kPingCount = 15;

// Phases of the pig table.
enum : int16_t {
    kPhaseNone = -1,   // before the first hand
    kPhaseExpose = 1,  // the local player chooses his exposes
    kPhasePlay = 2,    // cards are played
};

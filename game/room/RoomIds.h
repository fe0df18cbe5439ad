// Control ids of the controls hosted in the table window, and the window ids and timer ids that
// the table window and the main frame keep for themselves.
#pragma once

// Hosted controls of the table window; their events reach the table window's sink by these ids.
enum : unsigned {
    kSocketControlId = 20481,
    kRulesControlId = 32769,
    kTableControlId = 32770,
    kPersonListControlId = 32777,
    kChatControlId = 32784,
    kScoreBoardControlId = 32785,
};

// The table window, the main frame's only child.
constexpr unsigned kTableWindowId = 0x8100;

// Timers kept by their windows; every other id goes to the table driver.
constexpr unsigned kTimerAdvertPage = 230;  // table window: the advertisement page, once
constexpr unsigned kTimerJoinTeam = 220;    // main frame: the join-team question's minute

// Not a window timer: the step of the table control's play clock (one second shipped) under
// the table window's period hook, so that a test can run my clock faster.
constexpr unsigned kPeriodPlayClockStep = 1000;

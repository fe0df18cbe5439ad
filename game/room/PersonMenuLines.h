// The lines of a person's information menu in the person list, and the two rates it shows.
#pragma once

#include "RoomControls.h"

#include <cstdint>
#include <vector>

struct CPersonRecord;

constexpr int kMenuMagicAction = 50001;
constexpr int kMenuDislike = 50002;
constexpr int kMenuPermitWatch = 50020;

// (started - forced exits) * 100 / started, and breaks * 100 / links: computed in 64 bits, 0 for
// a divisor of 0 or less, clamped to 16 bits.
int16_t PersonCredit(const CPersonRecord& person);
int16_t PersonBreakRate(const CPersonRecord& person);

// 50001 "魔法动作", then the status, seat, score, rate, school and identity lines (51003 to
// 55003). An unknown status leaves the status line empty.
std::vector<CMenuLine> BuildPersonMenuLines(const CPersonRecord& person);

// The context menu's states: 50001 checked for a friend, 50002 for a disliked person, 50020
// enabled for the selected person only and checked by his is_permit_watch.
std::vector<CMenuLine> BuildContextMenuStates(const CPersonRecord& person,
                                              const CPersonRecord* selected);

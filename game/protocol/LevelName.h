// The level of a person by game score, and its name from the lobby's level names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CPersonRecord;

// Level 0 to 9 for a game score with the lobby's score per level (step): 0 below one step,
// k + 1 from 2^k steps below 2^(k+1) steps, 9 from 256 steps on. Rule: a step of 0 or below
// (a lobby setting) gives level 0.
int LevelIndexForScore(int32_t step, int32_t score);

// The application object's AssignLevelName: the record's level from its gamescore; when the lobby
// gave a name for that level, the name (at most 19 characters) goes to level_name. Returns the
// level.
int AssignLevelName(CPersonRecord& record, int32_t step,
                    const std::vector<std::string>& levelNames);

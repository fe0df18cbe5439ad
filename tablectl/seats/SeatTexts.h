// The two texts a seat shows under its board: "[user name]" and the nickname.
#pragma once

#include "PersonRecord.h"

#include <string>

struct CSeatTexts {
    std::string name;
    std::string nick;
};

// Read within the record's fixed fields, so a field without its terminating zero still gives
// a bounded text.
CSeatTexts SeatTexts(const CPersonRecord& person);

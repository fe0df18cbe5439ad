// CTrickRecord: the seats' cards of one trick, an entry of the trick history.
#pragma once

#include <vector>

#include "PlayRecord.h"

struct CTrickRecord {
    std::vector<CSeatCards> m_seatCards;
};

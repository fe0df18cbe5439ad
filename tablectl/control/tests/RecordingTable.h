// A card table that records every call the control makes on it, one line a call, for the tests
// of Sembra.dll; the control is given it through the DLL's table maker hook.
#pragma once

#include "TableOperations.h"

#include <string>
#include <vector>

// Every call made on the recording tables since the last Clear, as "Name(arg,arg)".
std::vector<std::string>& TableCalls();
// What the recording tables' input operations give, set by a test before it clicks.
struct SRecordedInput {
    std::vector<card> selection;  // OnHandClicked, OnClickedSend (none: null)
    bool rightClickSends = false;
    bool canExpose = true;  // OnClickedExpose, OnClickedNoExpose
    short exposeCount = 0;  // 4 or 0
    exposeinfo exposeEntries[4] = {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};
    bool canStart = true;
    ETableEvent timerEvent = ETableEvent::kNone;
    // StartChoice sends WM_REQUESTSEND to the control window, as the card table does.
    bool requestSendInStartChoice = false;
};
SRecordedInput& RecordedInput();
// How many recording tables exist now.
int LiveRecordingTables();
// Hands the recording table's maker to the loaded Sembra.dll; false when it is not loaded.
bool UseRecordingTables();
// Gives the loaded Sembra.dll its own maker back (the pig card table); false when not loaded.
bool UseModuleTables();

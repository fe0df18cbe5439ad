// A card table that records every call the control makes on it, one line a call, for the tests
// of Sembra.dll; the control is given it through the DLL's table maker hook.
#pragma once

#include "TableOperations.h"

#include <string>
#include <vector>

// Every call made on the recording tables since the last Clear, as "Name(arg,arg)".
std::vector<std::string>& TableCalls();
// How many recording tables exist now.
int LiveRecordingTables();
// Hands the recording table's maker to the loaded Sembra.dll; false when it is not loaded.
bool UseRecordingTables();

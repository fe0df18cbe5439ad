// The status check of the play table's calls into its hosted controls.
#pragma once

#include <windows.h>

// True when the call succeeded; otherwise a debugger line naming the interface and method
// ("ICommTable::SetBkColor") with the status, and false. Nothing is thrown.
bool CheckControlCall(HRESULT status, const char* method);

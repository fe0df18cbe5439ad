// Shared set-up of the rules control's tests: OLE, tarvek.dll registered with regsvr32 in the
// test prefix, card helpers and the control's creation.
#pragma once

#include "InterfacePtr.h"
#include "TestSupport.h"
#include "tarvek.h"

#include <string>
#include <vector>

// tarvek.dll beside the test program.
std::wstring ControlPath();
// Runs regsvr32 (/s, with /u when unregistering) on tarvek.dll; gives its exit code.
DWORD RunRegsvr32(bool unregister);

CInterfacePtr<IArithmetic> CreateArithmetic();

card Card(int32_t color, int32_t value);

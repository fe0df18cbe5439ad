// The socket control OrvSock as its callers know it. Its class id, dispatch interface id and the
// dispatch ids of its methods and events come from the control's own IDL (CLSID_OrvSock,
// IID_IOrvSocket, DISPID_ORVSOCK_*); it is called by dispatch id only, never through the type
// library's vtable.
#pragma once

#include <windows.h>

#include "OrvSock.h"

// The window text of the control's site, as the game manager creates it.
constexpr const char* kSocketWindowText = "OrvSock";

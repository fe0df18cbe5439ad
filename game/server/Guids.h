// The one GUID of the game program that its type library does not carry: the AppID.
#pragma once

#include <guiddef.h>

extern const GUID APPID_TarvekGame;  // {C1A39355-9381-4DF4-BF9D-A3B156D4F984}

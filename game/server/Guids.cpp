// The GUIDs of the game program's type library and its AppID, defined once for TarvekGame.exe.
#include "TarvekGame_i.c"

#include "Guids.h"

const GUID APPID_TarvekGame = {
    0xC1A39355, 0x9381, 0x4DF4, {0xBF, 0x9D, 0xA3, 0xB1, 0x56, 0xD4, 0xF9, 0x84}};

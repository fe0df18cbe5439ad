// The GUIDs of the room controls stand-in's type library, defined once for the DLL.
#include "RoomControlsLib_i.c"

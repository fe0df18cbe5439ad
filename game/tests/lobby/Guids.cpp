// The GUIDs of the game program's type library, defined once for the test lobby.
#include "TarvekGame_i.c"

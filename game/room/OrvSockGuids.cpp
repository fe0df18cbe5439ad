// The socket control's GUIDs for the binaries that host it (the game program and its tests).
#include "OrvSock_i.c"

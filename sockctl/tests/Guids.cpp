// The GUIDs of the socket control's type library, defined once for the test program.
#include "OrvSock_i.c"

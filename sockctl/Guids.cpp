// The GUIDs of the socket control's type library, defined once for OrvSock.dll.
#include "OrvSock_i.c"

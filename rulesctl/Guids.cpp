// The GUIDs of the rules control's type library, defined once for tarvek.dll.
#include "tarvek_i.c"

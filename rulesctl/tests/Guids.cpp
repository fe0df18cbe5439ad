// The GUIDs of the rules control's type library, defined once for the test program.
#include "tarvek_i.c"

// The GUIDs of the table control's type library, defined once for the test program.
#include "sembra_i.c"

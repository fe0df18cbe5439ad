// The GUIDs of the table control's type library, defined once for Sembra.dll.
#include "sembra_i.c"

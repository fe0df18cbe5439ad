// The GUIDs of the test type library, defined once for the binary that includes this file.
#include "ComTest_i.c"

// The GUIDs of the movie player stand-in's type library, defined once for the DLL.
#include "MoviePlayerLib_i.c"

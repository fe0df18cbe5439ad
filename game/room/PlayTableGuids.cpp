// The table and rules controls' GUIDs for the binaries that host them (the game program and its
// tests).
#include "sembra_i.c"
#include "tarvek_i.c"

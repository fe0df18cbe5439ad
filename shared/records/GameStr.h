// GAMESTR and BIG_GAMESTR: the text buffers in which the lobby passes short and long strings.
#pragma once

#include <cstddef>

// The game program's type library declares the same records; its generated header includes this
// file and leaves out its own definitions, so these are the one definitions in the program.
// The lobby's texts are GBK and need not be zero-terminated: readers copy them with a bound
// (LobbyText.h).
struct GAMESTR {
    char str[100];
};

struct BIG_GAMESTR {
    char str[500];
};

static_assert(sizeof(GAMESTR) == 100, "GAMESTR is 100 bytes on the lobby interface");
static_assert(sizeof(BIG_GAMESTR) == 500, "BIG_GAMESTR is 500 bytes on the lobby interface");

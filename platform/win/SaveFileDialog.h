// AskSaveFileName: the common save dialog, as the program's saves ask for a file.
#pragma once

#include <windows.h>

#include <string>

// Asks for a file to save to; the dialog asks before a file is overwritten, and the process's
// current folder is kept whatever folder the user browses to. False when cancelled. Paths are in
// the ANSI code page.
bool AskSaveFileName(HWND owner, std::string& path);

// The program's message loop: modeless dialogs get their keyboard handling (Enter, Esc, Tab).
#pragma once

#include <windows.h>

// Gives msg to IsDialogMessage when its top-level window is a dialog of this binary; true when
// the dialog took it (it must then not be dispatched).
bool PreTranslateDialogMessage(MSG& msg);

// Runs the message loop until WM_QUIT; returns its exit code.
int RunMessageLoop();

// The common save dialog with the current folder kept.
#include "SaveFileDialog.h"

#include <commdlg.h>

// Shows the common save dialog between saving and restoring the process's current folder; path is
// written only when a file was chosen.
bool AskSaveFileName(HWND owner, std::string& path) {
    char directory[MAX_PATH] = {};
    const DWORD kept = GetCurrentDirectoryA(MAX_PATH, directory);
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    const bool chosen = GetSaveFileNameA(&dialog) != FALSE;
    // A result of MAX_PATH or more means the buffer was too small and holds no folder to go back
    // to.
    if (kept > 0 && kept < MAX_PATH) SetCurrentDirectoryA(directory);
    if (chosen) path = file;
    return chosen;
}

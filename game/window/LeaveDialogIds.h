// Resource ids of the game's own dialogs: the leave dialog (block 159-163) and the settings
// dialog (block 250-254). The notice dialogs' block (160-199 for templates) is the widgets'; item
// ids live in their own dialog and never clash with template ids.
#pragma once

#define IDD_GAMECLOSE 159
#define IDC_FORCE_EXIT 160
#define IDC_REQUEST_EXIT 161

#define IDD_SETDIALOG 250
#define IDC_SOUND 251

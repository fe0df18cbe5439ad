// Resource ids and messages of the magic-action picker (also read by MagicActionDialogs.rc).
#pragma once

#define IDD_ACTIONWORD 183
#define IDD_ACTIONSELECT 184

#define IDC_RECEIVER 190
#define IDC_PREVIEW_BTN 191
#define IDC_SEND 192
#define IDC_WORDS 193

// Children of the choice dialog, created at run time.
#define IDC_PREVIEW 0x8200
#define IDC_PAGE_BUTTONS 0x8201

// From the preview grid to its notify window: wParam the item index (low 16 bits), lParam 0.
#define WM_PREVIEW_CLICK (WM_USER + 102)

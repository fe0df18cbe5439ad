// Window messages that the widget kit's classes send to the windows their owners name.
#pragma once

#include <windows.h>

// From a skin element to each window to tell, when the skin changed (wParam and lParam 0).
constexpr UINT WM_SKIN_CHANGED = WM_USER + 106;

// From the magic-action picker's page bar (CPage_Buttons).
constexpr UINT WM_PAGE_PREV = WM_USER + 100;
constexpr UINT WM_PAGE_NEXT = WM_USER + 101;

// From the table window's setup bar (CSetup_Buttons).
constexpr UINT WM_SETUP_SHOP = WM_USER + 300;
constexpr UINT WM_SETUP_HELP = WM_USER + 301;
constexpr UINT WM_SETUP_SETTINGS = WM_USER + 302;
constexpr UINT WM_SETUP_EXIT = WM_USER + 303;

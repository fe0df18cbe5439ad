// Child-window ids and messages of the table window frame.
#pragma once

#include <windows.h>

// Children of the table window.
constexpr UINT kIdAdvertPane = 0x9008;    // CWebBrowser2
constexpr UINT kIdDragLine = 0x8101;      // CSplitter_Wnd
constexpr UINT kIdSetupStrip = 0x9009;    // CSetup_Buttons (Adv6); the settings button (Adv4)
constexpr UINT kIdCaptionStrip = 0x9016;  // CTitle_Buttons (Adv6)
// The six command buttons of COrvTableWnd3_Adv4 (settings shares 0x9009 with the setup strip).
constexpr UINT kIdButtonExit = 0x9010;
constexpr UINT kIdButtonSetup = 0x9009;
constexpr UINT kIdButtonPreTrick = 0x9011;
constexpr UINT kIdButtonNextTrick = 0x9012;
constexpr UINT kIdButtonSave = 0x9013;
constexpr UINT kIdButtonAutoSend = 0x9014;

// Sent to the table window when the skin library changed: it reloads the whole skin.
constexpr UINT WM_RELOAD_SKIN = WM_USER + 112;

// Style of the table window and of the drag line: WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
// WS_CLIPCHILDREN.
constexpr DWORD kTableWindowStyle = 0x56000000;

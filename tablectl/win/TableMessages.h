// Messages the table's bars and the table itself send to the control window.
#pragma once

#include <windows.h>

// From the suit bar: cell i (0 to 3) sends WM_SHOW_BUTTON + i.
constexpr UINT WM_SHOW_BUTTON = WM_USER + 1;
// From the table: the local turn starts with cards selected (wParam count, lParam cards).
constexpr UINT WM_REQUESTSEND = WM_USER + 10;
// From the control bar: 上一轮, 下一轮, 动作/魔法.
constexpr UINT WM_CONTROL_PRETRICK = WM_USER + 300;
constexpr UINT WM_CONTROL_NEXTTRICK = WM_USER + 301;
constexpr UINT WM_CONTROL_SELECTACTION = WM_USER + 302;

// The join-team question's report to its notify window (the main frame); also read by the
// program's resource header and the lobby's tests.
#pragma once

// wParam is the join id, lParam 0.
#define WM_JOINTEAM_AGREE (WM_USER + 200)

// The program's message loop and the dialog keyboard pass that every loop of the layer shares.
#include "MessageLoop.h"

#include "Dialog.h"

bool PreTranslateDialogMessage(MSG& msg) {
    if (msg.hwnd == nullptr) return false;
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (root == nullptr || dynamic_cast<CDialog*>(CWindow::FromHandle(root)) == nullptr)
        return false;
    return IsDialogMessageA(root, &msg) != FALSE;
}

int RunMessageLoop() {
    MSG msg = {};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (PreTranslateDialogMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

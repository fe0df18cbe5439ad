// The child window of a windowed control.
#include "WindowedControl.h"

#include "ServerModule.h"

namespace {

const wchar_t kWindowClass[] = L"TarvekControlWindow";

bool RegisterControlClass() {
    HINSTANCE instance = g_module.Instance() ? g_module.Instance() : GetModuleHandleW(nullptr);
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance, kWindowClass, &existing)) return true;
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

CWindowedControl::~CWindowedControl() { DestroyControlWindow(); }

HRESULT CWindowedControl::CreateControlWindow(HWND parent, const RECT& position) {
    if (m_window) return S_OK;
    if (!parent || !RegisterControlClass()) return E_FAIL;
    HINSTANCE instance = g_module.Instance() ? g_module.Instance() : GetModuleHandleW(nullptr);
    HWND window =
        CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WindowStyle(), position.left, position.top,
                        position.right - position.left, position.bottom - position.top, parent,
                        nullptr, instance, nullptr);
    if (!window) return HRESULT_FROM_WIN32(GetLastError());
    // Bound after creation: the messages of creation itself need no handler of ours.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&CWindowedControl::WindowProc));
    m_window = window;
    return S_OK;
}

void CWindowedControl::DestroyControlWindow() {
    if (HWND window = m_window) {
        m_window = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

void CWindowedControl::MoveControlWindow(const RECT& position) {
    if (m_window)
        MoveWindow(m_window, position.left, position.top, position.right - position.left,
                   position.bottom - position.top, TRUE);
}

void CWindowedControl::ShowControlWindow(bool show) {
    if (m_window) ShowWindow(m_window, show ? SW_SHOWNA : SW_HIDE);
}

LRESULT CWindowedControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(m_window, &paint);
            RECT client;
            GetClientRect(m_window, &client);
            OnDraw(dc, client);
            EndPaint(m_window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(m_window, &client);
            OnDraw(reinterpret_cast<HDC>(wParam), client);
            return 0;
        }
        default:
            return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK CWindowedControl::WindowProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    auto* control = reinterpret_cast<CWindowedControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!control || control->m_window != window)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Destroyed from outside (its parent went first): the control forgets the window.
        control->m_window = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // A handler may fire an event whose handler releases the control: held for the message.
    CInterfacePtr<IUnknown> hold(control->GetUnknown());
    return control->OnWindowMessage(message, wParam, lParam);
}

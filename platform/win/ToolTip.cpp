// Tooltip controls and the text request answer.
#include "ToolTip.h"

#include "AnsiText.h"
#include "Module.h"

// Answers tooltip text requests from member buffers and wraps one tooltip control. AddTool
// registers tools without a text of their own, so the control asks for it by notification and
// Answer replies in the form asked for. Create must succeed before tools are added; without a
// control AddTool returns false, and Activate and RelayEvent do nothing.
bool CToolTipText::Answer(NMHDR* header, const std::string& ansiText) {
    if (header == nullptr) return false;
    if (header->code == TTN_NEEDTEXTA) {
        auto* request = reinterpret_cast<NMTTDISPINFOA*>(header);
        m_ansi = ansiText;
        // The control reads through this pointer after Answer has returned, so the text must live
        // in the member, not in a local.
        request->lpszText = m_ansi.data();
        request->hinst = GetResourceInstance();
        return true;
    }
    if (header->code == TTN_NEEDTEXTW) {
        auto* request = reinterpret_cast<NMTTDISPINFOW*>(header);
        m_wide = AnsiToWide(ansiText);
        request->lpszText = m_wide.data();
        request->hinst = GetResourceInstance();
        return true;
    }
    return false;
}

CToolTipCtrl::~CToolTipCtrl() { Destroy(); }

bool CToolTipCtrl::Create(HWND owner, DWORD style) {
    if (m_hWnd != nullptr) return true;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    m_hWnd =
        CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleInstance(), nullptr);
    return m_hWnd != nullptr;
}

void CToolTipCtrl::Destroy() {
    // The control may already have been destroyed along with its owner, which leaves a stale
    // handle here.
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

bool CToolTipCtrl::AddTool(HWND window, UINT_PTR id, const RECT* area) {
    if (m_hWnd == nullptr) return false;
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;  // understood by every version of the control
    tool.hwnd = window;
    tool.hinst = GetResourceInstance();
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    if (area != nullptr) {
        tool.uId = id;
        tool.rect = *area;
    } else {
        // With this flag the control reads uId as a window handle, so the id argument is not used.
        tool.uFlags = TTF_IDISHWND;
        tool.uId = reinterpret_cast<UINT_PTR>(window);
    }
    return SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
}

void CToolTipCtrl::Activate(bool active) {
    if (m_hWnd != nullptr) SendMessageA(m_hWnd, TTM_ACTIVATE, active, 0);
}

void CToolTipCtrl::RelayEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) return;
    MSG msg = {window, message, wParam, lParam, 0, {0, 0}};
    SendMessageA(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

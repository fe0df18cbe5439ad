// CHostedPaneControl: place, skin registration and status checks of a hosted pane control.
#include "HostedPaneControl.h"

#include "ControlContainer.h"
#include "ShowElement.h"

#include <cstdio>

// Looks after the window of one hosted control: placing it, registering it with a skin element and
// reporting failed calls. The window is looked up by control id on each use instead of being kept,
// so a control without a window turns moves and registration into no-ops. A flag pairs each
// AddWindow with one RemoveWindow. The name is stored as a pointer, so its text must outlive the
// adapter.
CHostedPaneControl::CHostedPaneControl(CControlContainer& controls, UINT controlId,
                                       CMFCShowElement* element, HWND context, const char* name)
    : m_controls(controls),
      m_nControlId(controlId),
      m_pElement(element),
      m_context(context),
      m_pszName(name) {}

// The control goes with its adapter: the pane releases both together.
CHostedPaneControl::~CHostedPaneControl() {
    // Has to precede DestroyControl, because Unregister looks the window up through the container
    // to remove it from the element.
    Unregister();
    m_controls.DestroyControl(m_nControlId);
}

HWND CHostedPaneControl::Window() const { return m_controls.ControlWindow(m_nControlId); }

void CHostedPaneControl::MoveWindow(int x, int y, int cx, int cy) {
    if (const HWND window = Window())
        SetWindowPos(window, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHostedPaneControl::Register() {
    const HWND window = Window();
    // A repeated call stops here, so the element does not get the same window twice.
    if (m_pElement == nullptr || window == nullptr || m_bRegistered) return;
    m_pElement->AddWindow(window, m_context);
    m_bRegistered = true;
}

void CHostedPaneControl::Unregister() {
    const HWND window = Window();
    if (m_pElement == nullptr || window == nullptr || !m_bRegistered) return;
    m_pElement->RemoveWindow(window);
    m_bRegistered = false;
}

bool CHostedPaneControl::Check(HRESULT status, int method) const {
    if (SUCCEEDED(status)) return true;
    char text[128];
    std::snprintf(text, sizeof text, "TarvekGame: %s method %d failed (0x%08lX)\n", m_pszName,
                  method, static_cast<unsigned long>(status));
    OutputDebugStringA(text);
    return false;
}

// CHostedPaneControl: the window side every pane control adapter shares: the hosted control in
// the table window's container (by control id), its place, its skin-element registration, and
// the check of each call's status (a failure writes a debug line).
#pragma once

#include <windows.h>

class CControlContainer;
class CMFCShowElement;

class CHostedPaneControl {
public:
    // element: the pane's skin element (may be null); context: the window told of skin changes.
    CHostedPaneControl(CControlContainer& controls, UINT controlId, CMFCShowElement* element,
                       HWND context, const char* name);
    ~CHostedPaneControl();
    CHostedPaneControl(const CHostedPaneControl&) = delete;
    CHostedPaneControl& operator=(const CHostedPaneControl&) = delete;

    void MoveWindow(int x, int y, int cx, int cy);
    void Register();
    void Unregister();
    HWND Window() const;

    // True when the call succeeded; otherwise a debug line with the control, method and status.
    bool Check(HRESULT status, int method) const;

private:
    CControlContainer& m_controls;
    UINT m_nControlId;
    CMFCShowElement* m_pElement;
    HWND m_context;
    const char* m_pszName;
    bool m_bRegistered = false;
};

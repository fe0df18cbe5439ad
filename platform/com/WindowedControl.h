// A control with its own child window, made when the control activates in place and destroyed
// when it deactivates. The window is a buffered view of the window layer: the layer's one window
// procedure, the layer's guard around every handler, WM_PAINT and WM_PRINTCLIENT painted through
// one memory bitmap. Derived controls paint in OnDraw and override the layer's typed hooks
// (OnLButtonDown, OnTimer ...) for further messages.
#pragma once

#include "ControlBase.h"

#include "BufferedView.h"

class CWindowedControl : public CControlBase, public CBufferedView {
public:
    HWND ControlWindow() const override { return m_hWnd; }

protected:
    explicit CWindowedControl(const CLSID& clsid) : CControlBase(clsid) {}

    HRESULT CreateControlWindow(HWND parent, const RECT& position) override;
    void DestroyControlWindow() override;

    // Window style of the child window (WS_CHILD is always added).
    virtual DWORD WindowStyle() const { return WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }

    // Holds the control for each message: a handler may fire an event whose handler releases it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The buffered paint of the window is the control's OnDraw over the client area.
    void DoPaint(HDC dc, const RECT& client) final;
};

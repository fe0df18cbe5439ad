// A control with its own child window, made when the control activates in place and destroyed
// when it deactivates. The window class is registered once under the module's own instance.
// Derived controls paint in OnDraw and handle further messages in OnWindowMessage.
#pragma once

#include "ControlBase.h"

class CWindowedControl : public CControlBase {
public:
    HWND ControlWindow() const override { return m_window; }

protected:
    explicit CWindowedControl(const CLSID& clsid) : CControlBase(clsid) {}
    ~CWindowedControl() override;

    HRESULT CreateControlWindow(HWND parent, const RECT& position) override;
    void DestroyControlWindow() override;
    void MoveControlWindow(const RECT& position) override;
    void ShowControlWindow(bool show) override;

    // Window style of the child window (WS_CHILD is always added).
    virtual DWORD WindowStyle() const { return WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }
    // Messages of the window; the default paints through OnDraw and leaves the rest to Windows.
    virtual LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
};

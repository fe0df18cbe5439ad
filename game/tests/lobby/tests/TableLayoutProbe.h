// CTableLayoutProbe: the frame classes over a skin library at one client size, hidden, with the
// game window's column width, collapsed pane and pane division: the layout the game's table
// window must show at that size.
#pragma once

#include "OrvTableWnd3_Adv6.h"
#include "Window.h"

class CTableLayoutProbe : public COrvTableWnd3_Adv6 {
public:
    ~CTableLayoutProbe() override;
    // Lays the frame out at cx x cy over skin; false when a window could not be made.
    bool Open(HINSTANCE skin, int cx, int cy);

    void InitPanes() override {}
    void LayoutPanes(int height, short paneAreaHeight) override;
    void PlacePaneControls() override {}
    void InvalidatePanes() override {}
    void OnUpperSplitterMoved() override {}
    void OnLowerSplitterMoved() override {}
    void OnShop() override {}
    void OnSetup() override {}
    void OnHelp() override {}
    void OnExit() override {}
    CMFCShowElement* GetCaptionElement() override { return nullptr; }
    HINSTANCE LoadSkinModule() override { return nullptr; }
    void OnSkinReloaded(HINSTANCE) override {}

    // Where a pane's control goes (below its bar, inside the column insets) and the table
    // control (inside the table area by the table insets), in the table window's coordinates.
    RECT PaneControlRect(int pane) const;
    RECT TableControlRect() const;

private:
    CWindow m_host;
};

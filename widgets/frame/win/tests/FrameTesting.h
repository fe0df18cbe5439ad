// Pieces of the frame's Wine tests: a top-level test frame hosting a table window, a test
// subclass of COrvTableWnd3_Adv6 whose panes are plain coloured windows, a command-button frame
// subclass, the default skin libraries' paths and real mouse input.
#pragma once

#include "OrvTableWnd3_Adv4.h"
#include "OrvTableWnd3_Adv6.h"
#include "SkinLibrary.h"
#include "SkinTesting.h"
#include "Window.h"

#include <windows.h>

#include <string>

// frame_label_skin.dll beside the test program (the default libraries: SkinTesting.h).
std::string LabelSkinPath();

// A plain child window of one colour.
class CColourPane : public CWindow {
public:
    explicit CColourPane(COLORREF colour) : m_colour(colour) {}
    COLORREF GetColour() const { return m_colour; }

protected:
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;

private:
    COLORREF m_colour;
};

// What a test frame's table window was asked to do.
struct SFrameCalls {
    int shop = 0, help = 0, setup = 0, exit = 0;
    int upperMoved = 0, lowerMoved = 0, invalidatePanes = 0, skinReloaded = 0, initPanes = 0;
};

// The pane windows' colours.
constexpr COLORREF kPaneColours[3] = {RGB(0xD0, 0x30, 0x30), RGB(0x30, 0xA0, 0x40),
                                      RGB(0x30, 0x40, 0xD0)};

// The game's window as far as the frame sees it: three coloured panes placed below their bars,
// pane heights divided as the game divides them and kept while the height stays.
class CTestTableWnd : public COrvTableWnd3_Adv6 {
public:
    CTestTableWnd();
    void InitPanes() override;
    void LayoutPanes(int height, short paneAreaHeight) override;
    void PlacePaneControls() override;
    void InvalidatePanes() override;
    void OnUpperSplitterMoved() override;
    void OnLowerSplitterMoved() override;
    void OnShop() override { ++calls.shop; }
    void OnSetup() override { ++calls.setup; }
    void OnHelp() override { ++calls.help; }
    void OnExit() override { ++calls.exit; }
    CMFCShowElement* GetCaptionElement() override { return nullptr; }
    HINSTANCE LoadSkinModule() override { return m_reloadLibrary; }
    void OnSkinReloaded(HINSTANCE) override { ++calls.skinReloaded; }

    void SetReloadLibrary(HINSTANCE library) { m_reloadLibrary = library; }
    HWND PaneWindow(int i) const { return m_paneWindows[i].GetHwnd(); }
    // Where a pane's window goes: below its bar, inside the pane's insets.
    RECT PaneWindowRect(int i) const;

    SFrameCalls calls;

private:
    CColourPane m_paneWindows[3];
    HINSTANCE m_reloadLibrary = nullptr;
    int m_nLaidOutHeight = 0;
};

// The frame's own class with empty game operations: its toggle box and caption icons.
class CTestAdv3TableWnd : public COrvTableWnd3_Adv3 {
public:
    void InitPanes() override {}
    void LayoutPanes(int, short paneAreaHeight) override;
    void PlacePaneControls() override {}
    void InvalidatePanes() override {}
    void OnUpperSplitterMoved() override { ++upperMoved; }
    void OnLowerSplitterMoved() override {}
    void OnShop() override {}
    void OnSetup() override {}
    void OnHelp() override {}
    void OnExit() override { ++exits; }
    CMFCShowElement* GetCaptionElement() override { return nullptr; }
    HINSTANCE LoadSkinModule() override { return nullptr; }
    void OnSkinReloaded(HINSTANCE) override {}

    int exits = 0, upperMoved = 0;
};

// The command-button frame with empty game operations.
class CTestAdv4TableWnd : public COrvTableWnd3_Adv4 {
public:
    void InitPanes() override {}
    void LayoutPanes(int, short paneAreaHeight) override;
    void PlacePaneControls() override {}
    void InvalidatePanes() override {}
    void OnUpperSplitterMoved() override {}
    void OnLowerSplitterMoved() override {}
    void OnShop() override {}
    void OnSetup() override { ++setups; }
    void OnHelp() override {}
    void OnExit() override { ++exits; }
    CMFCShowElement* GetCaptionElement() override { return nullptr; }
    HINSTANCE LoadSkinModule() override { return reloadLibrary; }
    void OnSkinReloaded(HINSTANCE) override {}
    void OnPreTrick() override { ++preTricks; }
    void OnNextTrick() override {}
    void OnSaveOneHand() override {}
    void OnAutoSend() override {}

    HINSTANCE reloadLibrary = nullptr;
    int setups = 0, exits = 0, preTricks = 0;
};

// A top-level popup without a non-client area, the way the main frame hosts the table window:
// its client area is the table window's, resized and redrawn with it.
class CTestFrame : public CWindow {
public:
    // Creates the frame at rect with the table window (id 0x8100) and loads the skin.
    bool Open(COrvTableWnd3_Adv3& table, HINSTANCE skin, const RECT& rect);
    void Resize(int cx, int cy);

protected:
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    COrvTableWnd3_Adv3* m_pTable = nullptr;
};

// Real mouse input through the system's queue, in screen coordinates.
void MouseMoveTo(int x, int y);
// A press at from, moves in steps to to, a release; the messages handled meanwhile.
void MouseDrag(POINT from, POINT to, int steps);
void MouseClick(POINT at);
// A point of a window's client area in screen coordinates.
POINT OnScreen(HWND window, int x, int y);

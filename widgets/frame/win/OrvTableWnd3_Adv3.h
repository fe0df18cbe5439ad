// COrvTableWnd3_Adv3: the skinnable table window frame, a child filling the main frame. It draws
// the caption, borders, a table area on the left and a right column with the advertisement pane
// over three panes whose bars are splitters, all laid out by LayoutTableFrame; what goes into the
// table area and the panes is the derived window's (the pure operations below).
//
// The main frame calls CreateTableWnd and LoadSkin once, RecalcLayout and RedrawFrame on every
// resize and PaintCaption from its non-client handlers. COrvTableWnd3_Adv4 and
// COrvTableWnd3_Adv6 derive from it; the game's table window derives from COrvTableWnd3_Adv6.
#pragma once

#include "Bar_Bitmaps.h"
#include "FrameBackBuffer.h"
#include "FramePanes.h"
#include "Frame_Bitmaps.h"
#include "Gdi.h"
#include "Handles.h"
#include "Splitter_Wnd.h"
#include "TableFrameLayout.h"
#include "TableFrameMouse.h"
#include "WebBrowser2.h"
#include "Window.h"

#include <string>

class CMFCShowElement;

// The skin values the frame reads besides its geometry.
struct SFrameSkinLook {
    COLORREF tableColour = 0;        // 101: window and table-area border fill
    COLORREF columnColour = 0;       // 102: right-column border fill, the advertisement pane
    COLORREF personListColour = 0;   // 103
    COLORREF scoreBoardColour = 0;   // 104
    COLORREF unusedColour = 0;       // 105
    COLORREF chatColour = 0;         // 106
    COLORREF captionTextColour = 0;  // 137
    short tableInsetLeft = 0;        // 107: the table control inside the table area
    short tableInsetTop = 0;         // 108: also the table-area border strip under the title
    short tableInsetRight = 0;       // 125
    short tableInsetBottom = 0;      // 126
    short unused111 = 0;
    short unused129 = 0;
    short titleStretched = 0;     // 127
    short captionCentred = 0;     // 130
    short captionTextTop = 0;     // 131
    short captionTextLeft = 0;    // 132
    short captionTextBottom = 0;  // 133
    short captionTextRight = 0;   // 134
};

class COrvTableWnd3_Adv3 : public CWindow {
public:
    COrvTableWnd3_Adv3();
    ~COrvTableWnd3_Adv3() override;

    // The window (style 0x56000000, empty rectangle) and its children; false when the window
    // could not be made (then no child is made either).
    virtual bool CreateTableWnd(UINT id, HWND parent);
    // Reads the skin's strings and resources, then InitPanes. Once, after CreateTableWnd.
    virtual void LoadSkin(HINSTANCE skin, int unused = 0);
    // Lays out (x, y, cx, cy): pane heights from LayoutPanes, every rectangle, the children,
    // then the back buffer.
    virtual void RecalcLayout(int x, int y, int cx, int cy);

    virtual void InitPanes() = 0;
    // Sets m_panes.heights for the window's height and the pane area's height.
    virtual void LayoutPanes(int height, short paneAreaHeight) = 0;
    virtual void PlacePaneControls() = 0;
    virtual void InvalidatePanes() = 0;
    virtual void OnUpperSplitterMoved() = 0;
    virtual void OnLowerSplitterMoved() = 0;
    virtual void OnShop() = 0;
    virtual void OnSetup() = 0;
    virtual void OnHelp() = 0;
    virtual void OnExit() = 0;
    virtual CMFCShowElement* GetCaptionElement() = 0;
    // The skin library after a change (WM_RELOAD_SKIN); null leaves everything as it is.
    virtual HINSTANCE LoadSkinModule() = 0;
    virtual void OnSkinReloaded(HINSTANCE skin) = 0;

    // The same strings and resources again; the caption font stays and InitPanes is not called.
    virtual void ReloadSkin(HINSTANCE skin);
    virtual void PaintFrame(HDC dc);
    virtual void RedrawFrame();
    virtual void PaintCaption();
    virtual void PaintCaptionButtons(HDC dc);
    virtual void PaintSplitters();

    // Caption button i's hit rectangle (0 minimise, 1 maximise or restore, 2 close).
    RECT GetCaptionButtonRect(int i) const;
    void SetCaptionText(const std::string& text) { m_caption = text; }
    void SetColumnWidth(short width) { m_nColumnWidth = width; }
    short GetColumnWidth() const { return m_nColumnWidth; }

    const STableFrameLayout& GetLayout() const { return m_layout; }
    const STableFrameSkin& GetSkinGeometry() const { return m_skin; }
    const SFrameSkinLook& GetSkinLook() const { return m_look; }
    const SFramePanes& GetPanes() const { return m_panes; }
    short GetDragState() const { return m_pointer.drag; }
    // The owner lost the activation: a press begun before never ends in a release here.
    void ClearMouseDown() { m_pointer.mouseDown = false; }
    short GetBarHeight() const { return m_nBarHeight; }
    CWebBrowser2& GetBrowser() { return m_browser; }
    HBITMAP GetListBitmap(int i) const { return m_listBitmaps[i].Get(); }
    // The five corner bitmaps handed to the table control: all null but the fifth.
    const HBITMAP* GetCornerBitmaps() const { return m_cornerBitmaps; }
    const std::string& GetSkinFolder() const { return m_skinFolder; }
    SIZE GetBackBufferSize() const { return m_backBuffer.GetSize(); }

    // Expands or collapses pane i as a click on its toggle does, with the splitter callbacks.
    void ExpandPane(short i);
    void CollapsePane(short i);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    LRESULT OnEraseBkgnd(HDC dc) override;
    void OnPaint() override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    virtual LRESULT OnReloadSkin();
    virtual bool OnSetCursor(HWND window, UINT hitTest);
    virtual void OnMoving(RECT* proposed);

    // How presses outside the caption buttons are read (Adv4 and later: labels and two toggles).
    virtual EPressStyle GetPressStyle() const { return EPressStyle::kToggleBox; }
    // Sizes of the strips the layout places (Adv6).
    virtual SFrameSize GetSetupStripSize() const { return {}; }
    virtual SFrameSize GetCaptionStripSize() const { return {}; }
    // The drag line's bar feedback draws pane 2's bar with its grip (always) and pane 1's tiled.
    virtual void DrawBar(HDC dc, int pane, bool withGrip);

    // The pieces LoadSkin and ReloadSkin are made of.
    void ReadFrameStrings(HINSTANCE skin);
    void LoadFrameResources(HINSTANCE skin);
    void CreateCaptionFont();
    // The child windows of CreateTableWnd: the window itself and the advertisement pane.
    bool CreateFrameWindow(UINT id, HWND parent);
    bool CreateDragLine();

    void RepaintBackBuffer();
    void PaintCaptionText(HDC dc);
    // The title bar over (0, 0, client width, s113): stretched or tiled inside its inset.
    void PaintTitleBar(HDC dc);
    void PaintBorders(HDC dc);
    void PaintColumnBorderTop(HDC dc);
    HWND GetMainWindowOf() const;
    bool IsMainWindowMaximized() const;

    short m_nColumnWidth = 300;  // W
    STableFrameSkin m_skin;
    SFrameSkinLook m_look;
    CFont m_captionFont;
    std::string m_caption;
    CWebBrowser2 m_browser;
    CFrame_Bitmaps m_windowBorder;
    CFrame_Bitmaps m_tableBorder;
    CFrame_Bitmaps m_columnBorder;
    CBar_Bitmaps m_barSkin;
    CBar_Bitmaps m_titleSkin;
    CBitmap m_listBitmaps[3];
    HCURSOR m_cursorWE = nullptr;  // system cursors: shared, never destroyed
    HCURSOR m_cursorArrow = nullptr;
    HCURSOR m_cursorNS = nullptr;
    CIcon m_iconClose;
    CIcon m_iconMax;
    CIcon m_iconMin;
    CIcon m_iconRestore;
    CBitmap m_tableCentre;
    HBITMAP m_cornerBitmaps[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CBitmap m_separator;
    CBrush m_dragBrush;  // the same object for the window's life: the drag line points at it
    SFramePointer m_pointer;
    SFramePanes m_panes;
    short m_nBarHeight = 24;
    STableFrameLayout m_layout;
    CFrameBackBuffer m_backBuffer;
    std::string m_skinFolder;  // filled by COrvTableWnd3_Adv6
    CSplitter_Wnd m_dragLine;
    bool m_bRepaintBrowserOnMove = true;

private:
    SFrameContext Context() const;
    void Apply(const SFrameActions& actions);
    void ShowDragLine(const SFrameActions& actions);
    void ApplyPaneChange(const SPaneChange& change);
};

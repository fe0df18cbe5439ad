// COrvTableWnd3_Adv3: creation, the skin, the layout and the skin-reload message.
#include "OrvTableWnd3_Adv3.h"

#include "FrameIds.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

namespace {

// Builds the frame window and its children, loads a skin into members, and turns that skin plus
// the window size into rectangles. LoadSkin and ReloadSkin share the same two reading steps,
// strings first and resources second, because the resource step uses colours the string step has
// just stored. RecalcLayout then gathers skin geometry, pane heights, bar height and column width,
// and spreads the result to the panes, the browser, the mouse zones and the back buffer.
// WM_RELOAD_SKIN runs reading, layout and repainting again on the live window.
short Number(HINSTANCE skin, UINT id) { return static_cast<short>(ReadSkinNumber(skin, id)); }
COLORREF Colour(HINSTANCE skin, UINT id) { return static_cast<COLORREF>(ReadSkinNumber(skin, id)); }

void LoadBorder(CFrame_Bitmaps& border, HINSTANCE skin, const char* const (&names)[8]) {
    border.Load(skin, names[0], names[1], names[2], names[3], names[4], names[5], names[6],
                names[7]);
}

}  // namespace

COrvTableWnd3_Adv3::COrvTableWnd3_Adv3() {
    m_barSkin.SetColor(0x75A39D);
    m_titleSkin.SetColor(0x75A39D);
}

COrvTableWnd3_Adv3::~COrvTableWnd3_Adv3() {
    // The children go with this window; the drag line must not outlive its brush.
    if (IsWindow()) DestroyWindow();
}

// The result of the browser's Create is not looked at, so true says only that the frame window
// exists. RecalcLayout therefore asks IsWindow before it moves the browser.
bool COrvTableWnd3_Adv3::CreateFrameWindow(UINT id, HWND parent) {
    if (!Create(parent, RECT{0, 0, 0, 0}, "", kTableWindowStyle, 0, id)) return false;
    m_browser.Create(RECT{0, 0, 0, 0}, m_hWnd, kIdAdvertPane);
    return true;
}

// kTableWindowStyle contains WS_VISIBLE, so the line is hidden straight after creation and stays
// so until a drag shows it. The brush may still have no handle here; LoadFrameResources fills it
// later.
bool COrvTableWnd3_Adv3::CreateDragLine() {
    if (!m_dragLine.Create(m_hWnd, RECT{0, 0, 0, 0}, "", kTableWindowStyle, 0, kIdDragLine))
        return false;
    m_dragLine.SetBrush(&m_dragBrush);
    ShowWindow(m_dragLine.GetHwnd(), SW_HIDE);
    return true;
}

// A missing drag line does not fail the creation: ShowDragLine returns early without one, and the
// splitters merely lack that feedback.
bool COrvTableWnd3_Adv3::CreateTableWnd(UINT id, HWND parent) {
    if (!CreateFrameWindow(id, parent)) return false;
    CreateDragLine();
    return true;
}

// Fills both m_skin, the geometry handed to the layout functions, and m_look, the colours and
// remaining values. Each Number is cut to 16 bits, so 40000 in the skin would arrive as -25536.
void COrvTableWnd3_Adv3::ReadFrameStrings(HINSTANCE skin) {
    m_look.tableColour = Colour(skin, kSkinTableColour);
    m_look.columnColour = Colour(skin, kSkinColumnColour);
    m_look.personListColour = Colour(skin, kSkinPersonListColour);
    m_look.scoreBoardColour = Colour(skin, kSkinScoreBoardColour);
    m_look.unusedColour = Colour(skin, kSkinUnusedColour105);
    m_look.chatColour = Colour(skin, kSkinChatColour);
    m_look.captionTextColour = Colour(skin, kSkinCaptionTextColour);
    m_look.tableInsetLeft = Number(skin, kSkinTableInsetLeft);
    m_look.tableInsetTop = Number(skin, kSkinTableInsetTop);
    m_look.tableInsetRight = Number(skin, kSkinTableInsetRight);
    m_look.tableInsetBottom = Number(skin, kSkinTableInsetBottom);
    m_skin.buttonRowLeft = Number(skin, kSkinButtonRowLeft);
    m_skin.tableTop = Number(skin, kSkinTableAreaTop);
    m_look.unused111 = Number(skin, kSkinUnused111);
    m_skin.columnTop = Number(skin, kSkinColumnTop);
    m_skin.tableLeft = Number(skin, kSkinTableAreaLeft);
    m_skin.rightMargin = Number(skin, kSkinRightMargin);
    m_skin.titleHeight = Number(skin, kSkinTitleHeight);
    m_skin.bottomMargin = Number(skin, kSkinBottomMargin);
    m_skin.columnInsetLeft = Number(skin, kSkinColumnInsetLeft);
    m_skin.columnInsetRight = Number(skin, kSkinColumnInsetRight);
    m_skin.advertGap = Number(skin, kSkinAdvertGap);
    m_skin.spaceBelowPanes = Number(skin, kSkinSpaceBelowPanes);
    m_skin.advertHeight = Number(skin, kSkinAdvertHeight);
    m_look.titleStretched = Number(skin, kSkinTitleStretched);
    m_skin.captionButtonTop = Number(skin, kSkinCaptionButtonTop);
    m_look.unused129 = Number(skin, kSkinUnused129);
    m_skin.captionButtonWidth = Number(skin, kSkinCaptionButtonWidth);
    m_skin.captionButtonHeight = Number(skin, kSkinCaptionButtonHeight);
    m_look.captionCentred = Number(skin, kSkinCaptionCentred);
    m_look.captionTextLeft = Number(skin, kSkinCaptionTextLeft);
    m_look.captionTextRight = Number(skin, kSkinCaptionTextRight);
    m_look.captionTextTop = Number(skin, kSkinCaptionTextTop);
    m_look.captionTextBottom = Number(skin, kSkinCaptionTextBottom);
}

// Nothing here depends on the skin, so a reload can leave the font as it is.
void COrvTableWnd3_Adv3::CreateCaptionFont() {
    m_captionFont.Reset(CreateFontA(12, 6, 0, 0, 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH, "宋体"));
}

void COrvTableWnd3_Adv3::LoadFrameResources(HINSTANCE skin) {
    m_cursorWE = LoadCursor(nullptr, IDC_SIZEWE);
    m_cursorArrow = LoadCursor(nullptr, IDC_ARROW);
    m_cursorNS = LoadCursor(nullptr, IDC_SIZENS);
    // Has to be loaded before the pattern brush below is made from it; when it is missing, the
    // brush handle becomes null.
    m_separator.Reset(LoadNamedBitmap(skin, SkinNames::kSeparator));
    m_iconClose.Reset(LoadOwnedIcon(skin, SkinNames::kCaptionClose));
    m_iconMax.Reset(LoadOwnedIcon(skin, SkinNames::kCaptionMax));
    m_iconMin.Reset(LoadOwnedIcon(skin, SkinNames::kCaptionMin));
    m_iconRestore.Reset(LoadOwnedIcon(skin, SkinNames::kCaptionRestore));
    // The brush object stays, only its handle changes: the drag line keeps pointing at it.
    m_dragBrush.Reset(m_separator ? CreatePatternBrush(m_separator.Get()) : nullptr);
    m_dragLine.SetBrush(&m_dragBrush);

    m_windowBorder.SetFillColor(m_look.tableColour);
    LoadBorder(m_windowBorder, skin, SkinNames::kWindowBorder);
    m_tableBorder.SetFillColor(m_look.tableColour);
    LoadBorder(m_tableBorder, skin, SkinNames::kTableBorder);
    LoadBorder(m_columnBorder, skin, SkinNames::kColumnBorder);
    m_columnBorder.SetFillColor(m_look.columnColour);

    m_barSkin.Load(skin, SkinNames::kPaneBar[0], SkinNames::kPaneBar[1], SkinNames::kPaneBar[2]);
    // Read after Load, since the height is that of the bar pieces just loaded. It replaces the
    // default of 24 and feeds the layout, the mouse context and CollapsePane.
    m_nBarHeight = static_cast<short>(m_barSkin.GetPieceSize().cy);
    m_titleSkin.Load(skin, SkinNames::kTitleBar[0], SkinNames::kTitleBar[1],
                     SkinNames::kTitleBar[2]);

    for (int i = 0; i < 3; ++i)
        m_listBitmaps[i].Reset(LoadNamedBitmap(skin, SkinNames::kScoreList[i]));
    m_tableCentre.Reset(LoadNamedBitmap(skin, SkinNames::kTableCentre));
    // A borrowed handle, owned by m_tableCentre. It must be fetched again after every load, or the
    // array would keep naming the previous skin's bitmap.
    m_cornerBitmaps[4] = m_tableCentre.Get();
    m_browser.SetColor(m_look.columnColour);
}

// InitPanes comes last, so the derived window can already use the new colours, geometry, font and
// bitmaps.
void COrvTableWnd3_Adv3::LoadSkin(HINSTANCE skin, int) {
    ReadFrameStrings(skin);
    CreateCaptionFont();
    LoadFrameResources(skin);
    InitPanes();
}

void COrvTableWnd3_Adv3::ReloadSkin(HINSTANCE skin) {
    ReadFrameStrings(skin);
    LoadFrameResources(skin);
}

// The derived window gets its turn after the frame's own values are new and before the layout, so
// sizes it reports for its strips can follow the new skin. The layout is needed because margins
// and bar height may differ. The message result is 0 whether or not a library was found.
LRESULT COrvTableWnd3_Adv3::OnReloadSkin() {
    HINSTANCE skin = LoadSkinModule();
    if (skin == nullptr) return 0;
    ReloadSkin(skin);
    OnSkinReloaded(skin);
    const RECT client = GetClientRect();
    RecalcLayout(0, 0, client.right, client.bottom);
    RedrawFrame();
    Invalidate(true);
    return 0;
}

void COrvTableWnd3_Adv3::RecalcLayout(int x, int y, int cx, int cy) {
    // Must run first: it sets the pane heights that the loop below copies into the layout input.
    LayoutPanes(cy, PaneAreaHeight(m_skin, cy));
    STableFrameInput in;
    in.x = x;
    in.y = y;
    in.cx = cx;
    in.cy = cy;
    // Taken from the member, not a parameter, so a caller that changes the column width has to
    // store it before calling.
    in.columnWidth = m_nColumnWidth;
    in.barHeight = m_nBarHeight;
    for (int i = 0; i < kPaneCount; ++i) in.paneHeights[i] = m_panes.heights[i];
    in.frameWidth = GetSystemMetrics(SM_CXFRAME);
    in.setupStrip = GetSetupStripSize();
    in.captionStrip = GetCaptionStripSize();
    m_layout = LayoutTableFrame(m_skin, in);
    // The panes take over the computed rectangles before UpdateHeights runs and before
    // PlacePaneControls positions the derived window's controls.
    for (int i = 0; i < kPaneCount; ++i) m_panes.rects[i] = m_layout.panes[i];
    m_panes.UpdateHeights();

    if (m_browser.IsWindow()) {
        const SFrameRect& a = m_layout.advert;
        MoveWindow(m_browser.GetHwnd(), a.left, a.top, a.Width(), a.Height(),
                   m_bRepaintBrowserOnMove);
    }
    PlacePaneControls();
    // The mouse code tests against these zones, so they are renewed with every layout; otherwise a
    // press would be matched to the old splitter positions. The order is upper, lower, vertical.
    m_pointer.zones = {m_layout.upperSplitter, m_layout.lowerSplitter, m_layout.verticalSplitter};
    RepaintBackBuffer();
}

// Computed from the current client width on each call, not from m_layout, so it follows a resize
// even before the next RecalcLayout. The client rectangle starts at 0, which makes its right edge
// the width.
RECT COrvTableWnd3_Adv3::GetCaptionButtonRect(int i) const {
    const SFrameRect r =
        CaptionButtonRect(m_skin, GetClientRect().right, GetSystemMetrics(SM_CXFRAME), i);
    return RECT{r.left, r.top, r.right, r.bottom};
}

// GA_ROOT climbs the chain of parents but not of owners. The answer is this window itself when no
// root is found, and null before creation; OnMoving tests for both.
HWND COrvTableWnd3_Adv3::GetMainWindowOf() const {
    const HWND root = m_hWnd != nullptr ? GetAncestor(m_hWnd, GA_ROOT) : nullptr;
    return root != nullptr ? root : m_hWnd;
}

bool COrvTableWnd3_Adv3::IsMainWindowMaximized() const {
    const HWND main = GetMainWindowOf();
    return main != nullptr && IsZoomed(main);
}

// A case that breaks goes on to CWindow::WindowProc, while a case that returns ends the message
// here. WM_SETCURSOR does either, depending on whether OnSetCursor took it.
LRESULT COrvTableWnd3_Adv3::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
            break;
        case WM_MOVING:
            OnMoving(reinterpret_cast<RECT*>(lParam));
            return TRUE;
        case WM_RELOAD_SKIN:
            return OnReloadSkin();
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return 0;  // no brush
        default:
            break;
    }
    return CWindow::WindowProc(message, wParam, lParam);
}

// COrvTableWnd3_Adv6: the strips, the skin folder and the small-screen advertisement pane.
#include "OrvTableWnd3_Adv6.h"

#include "FrameIds.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "WidgetMessages.h"

#include <cstdio>

namespace {

// Swaps the command buttons for two image strips that are child windows of the frame. LoadSkin
// reads the strings first, which settles the skin folder and colours, and SetupButtons then loads
// the strip images from that folder. PaintFrame moves the strips to their layout rectangles, and
// the setup strip's clicks return as messages that WindowProc passes to the handlers. The caption
// buttons are redrawn by refreshing their strip, not by drawing into the DC passed in.
constexpr std::size_t kSkinFolderBufferSize = 32;  // string 147: at most 31 characters

}  // namespace

std::string COrvTableWnd3_Adv6::ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path);
    const std::size_t slash = full.rfind('\\');
    // The backslash itself is dropped, so "C:\Games\table.exe" gives "C:\Games" and callers add
    // their own separator.
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

COrvTableWnd3_Adv6::COrvTableWnd3_Adv6() {
    m_bRepaintBrowserOnMove = false;
    m_barSkin.SetColor(m_gripColour);
}

bool COrvTableWnd3_Adv6::CreateTableWnd(UINT id, HWND parent) {
    // Calls CreateFrameWindow directly, because the parent class's CreateTableWnd would also
    // create the six command buttons.
    if (!CreateFrameWindow(id, parent)) return false;
    // Both strips start with empty rectangles and get their real place in PlaceStrips.
    m_setupStrip.Create(m_hWnd, RECT{0, 0, 0, 0}, "", WS_CHILD | WS_VISIBLE, 0, kIdSetupStrip);
    m_captionStrip.Create(m_hWnd, RECT{0, 0, 0, 0}, "", WS_CHILD | WS_VISIBLE, 0, kIdCaptionStrip);
    CreateDragLine();
    return true;
}

void COrvTableWnd3_Adv6::ReadStrings(HINSTANCE skin, bool firstLoad) {
    if (firstLoad) {
        // Set only on the first load, in step with the strip images, which SetupButtons loads from
        // this folder and a reload leaves alone.
        m_skinFolder =
            ProgramFolder() + "\\" + LoadSkinString(skin, kSkinFolderName, kSkinFolderBufferSize);
    }
    ReadFrameStrings(skin);
    if (firstLoad) m_gripColour = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinGripColour));
    const int screen =
        m_nScreenHeightForTest > 0 ? m_nScreenHeightForTest : GetSystemMetrics(SM_CYSCREEN);
    // Input and result share one field, so this has to follow ReadFrameStrings and must not be
    // moved ahead of it.
    m_skin.advertHeight = AdvertHeightForScreen(m_skin.advertHeight, screen, firstLoad);
    ReadLabelAndDialogStrings(skin);
    m_skin.setupStripTop = static_cast<short>(ReadSkinNumber(skin, kSkinSetupStripTop));
}

void COrvTableWnd3_Adv6::LoadResources(HINSTANCE skin) {
    LoadFrameResources(skin);
    LoadDialogBitmap(skin);
    m_barSkin.SetColor(m_gripColour);
}

void COrvTableWnd3_Adv6::LoadSkin(HINSTANCE skin, int) {
    ReadStrings(skin, true);
    CreateCaptionFont();
    // m_buttonColour has its skin value only after ReadStrings.
    m_captionStrip.SetColor(m_buttonColour);
    LoadResources(skin);
    SetupButtons();
    InitPanes();
}

void COrvTableWnd3_Adv6::ReloadSkin(HINSTANCE skin) {
    ReadStrings(skin, false);
    LoadResources(skin);
}

void COrvTableWnd3_Adv6::SetupButtons() {
    const std::string normal = m_skinFolder + "\\setup_gray.png";
    const std::string hover = m_skinFolder + "\\setup_color.png";
    m_setupStrip.LoadImages(normal.c_str(), hover.c_str(), 4, 1);
    for (const char* tip : {"商城", "帮助", "设置", "退出"}) m_setupStrip.AddTip(tip);
    m_setupStrip.SetNotifyWnd(m_hWnd);
    // The window calls are skipped when the strip was not created. The tips are added above so
    // that they are in place before CreateToolTips runs.
    if (m_setupStrip.IsWindow()) {
        EnableWindow(m_setupStrip.GetHwnd(), TRUE);
        ShowWindow(m_setupStrip.GetHwnd(), SW_SHOW);
        m_setupStrip.CreateToolTips();
    }
    const std::string folder = m_skinFolder + "\\";
    // The temporary strings live until the end of this full expression, so their c_str pointers
    // are valid for the whole call but not after it.
    m_captionStrip.LoadImages((folder + "icon_1.png").c_str(), (folder + "icon_1_gray.png").c_str(),
                              (folder + "icon_2.png").c_str(), (folder + "icon_2_gray.png").c_str(),
                              3, 1);
    OutputDebugStringA((normal + "\n").c_str());
}

// The size is that of the loaded image, so a layout that relies on it belongs after SetupButtons.
SFrameSize COrvTableWnd3_Adv6::GetSetupStripSize() const {
    return {m_setupStrip.GetImageWidth(), m_setupStrip.GetImageHeight()};
}

SFrameSize COrvTableWnd3_Adv6::GetCaptionStripSize() const {
    return {m_captionStrip.GetImageWidth(), m_captionStrip.GetImageHeight()};
}

// Ignores the caller's flag, so the base PaintFrame, which passes false, still draws grips here.
void COrvTableWnd3_Adv6::DrawBar(HDC dc, int pane, bool) {
    COrvTableWnd3_Adv3::DrawBar(dc, pane, true);
}

void COrvTableWnd3_Adv6::PlaceStrips() {
    const SFrameRect& s = m_layout.setupStrip;
    char text[96];
    std::snprintf(text, sizeof text, "m_Rect_Setup:(%d,%d,%d,%d)\n", s.left, s.top, s.right,
                  s.bottom);
    OutputDebugStringA(text);
    if (m_setupStrip.IsWindow())
        SetWindowPos(m_setupStrip.GetHwnd(), nullptr, s.left, s.top, s.Width(), s.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    const SFrameRect& c = m_layout.captionStrip;
    if (m_captionStrip.IsWindow())
        SetWindowPos(m_captionStrip.GetHwnd(), nullptr, c.left, c.top, c.Width(), c.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void COrvTableWnd3_Adv6::PaintFrame(HDC dc) {
    // Skips the direct parent's PaintFrame, which would handle the command buttons and labels.
    COrvTableWnd3_Adv3::PaintFrame(dc);  // the bars with their grips (DrawBar)
    PlaceStrips();
    // The base call has already refreshed the caption strip once through the virtual method; this
    // second refresh shows it at the place PlaceStrips has just given it.
    PaintCaptionButtons(dc);
}

void COrvTableWnd3_Adv6::PaintCaption() {
    if (!IsWindow()) return;
    CClientDC dc(m_hWnd);
    PaintTitleBar(dc.Get());
    const SFrameRect& t = m_layout.tableArea;
    // Drawn without testing whether the title bar overlaps the table, unlike in the parent
    // classes.
    m_tableBorder.Draw(dc.Get(), t.left, t.top, t.Width(), t.Height());
    PaintColumnBorderTop(dc.Get());
    // The column border has just been drawn over the top pane's area, so that pane's bar is drawn
    // again.
    DrawBar(dc.Get(), kPaneTop, true);
    PaintCaptionText(dc.Get());
    PaintCaptionButtons(dc.Get());
    PaintLabelsWhenShown(dc.Get());
}

void COrvTableWnd3_Adv6::PaintCaptionButtons(HDC) {
    // The state is set before the redraw because RDW_UPDATENOW makes the strip paint before
    // RedrawWindow returns.
    m_captionStrip.SetMaximized(IsMainWindowMaximized() ? TRUE : FALSE);
    if (m_captionStrip.IsWindow())
        RedrawWindow(m_captionStrip.GetHwnd(), nullptr, nullptr,
                     RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void COrvTableWnd3_Adv6::PaintSplitters() {
    if (!IsWindow()) return;
    CClientDC dc(m_hWnd);
    const SFrameRect& p0 = m_panes.rects[kPaneTop];
    m_columnBorder.Draw(dc.Get(), p0.left, m_skin.columnTop, p0.Width(),
                        m_layout.tableArea.bottom - m_skin.columnTop);
    for (int i = 0; i < kPaneCount; ++i) DrawBar(dc.Get(), i, true);
}

LRESULT COrvTableWnd3_Adv6::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // SetupButtons names this window as the setup strip's notify target, so its four commands end
    // here.
    switch (message) {
        case WM_SETUP_SHOP:
            OnShop();
            return 0;
        case WM_SETUP_HELP:
            OnHelp();
            return 0;
        case WM_SETUP_SETTINGS:
            OnSetup();
            return 0;
        case WM_SETUP_EXIT:
            OnExit();
            return 0;
        default:
            return COrvTableWnd3_Adv4::WindowProc(message, wParam, lParam);
    }
}

// COrvTableWnd3_Adv4: the command buttons, the labels and the dialog colour set.
#include "OrvTableWnd3_Adv4.h"

#include "FrameIds.h"
#include "Gdi.h"
#include "Module.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

namespace {

// Adds six child buttons to the frame: CreateTableWnd makes them without a size, LoadSkin gives
// them colours and icons, and PaintFrame places, shows or hides them according to the skin's label
// switch. Their clicks come back as command ids, which OnCommand turns into virtual handlers. The
// kButtons, m_buttons, m_icons and places arrays all follow the EButton order, so a change to one
// of them has to be made at the same index in the others.
struct SButtonSpec {
    const char* text;
    UINT id;
};
const SButtonSpec kButtons[COrvTableWnd3_Adv4::kButtonCount] = {
    {"退出", kIdButtonExit},        {"设置", kIdButtonSetup}, {"上一轮", kIdButtonPreTrick},
    {"下一轮", kIdButtonNextTrick}, {"保存", kIdButtonSave},  {"自动出牌", kIdButtonAutoSend},
};
constexpr DWORD kButtonStyle = 0x5001800B;  // child, visible, tab stop, flat, owner-drawn

// Window and icon handles carry only 32 significant bits, so the narrowing loses nothing in a
// 64-bit build.
DWORD IconValue(HICON icon) { return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(icon)); }

}  // namespace

bool COrvTableWnd3_Adv4::CreateTableWnd(UINT id, HWND parent) {
    if (!CreateFrameWindow(id, parent)) return false;
    for (int i = 0; i < kButtonCount; ++i) {
        // For a child window the menu argument carries the control id, the same one OnCommand
        // later switches on. The size stays zero until PaintFrame places the button.
        const HWND button =
            CreateWindowExA(0, "BUTTON", kButtons[i].text, kButtonStyle, 0, 0, 0, 0, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtons[i].id)),
                            GetModuleInstance(), nullptr);
        // A button that could not be created is left without a window and the frame still counts
        // as created, which is why later loops test IsWindow first.
        if (button != nullptr) m_buttons[i].SubclassWindow(button);
    }
    return true;
}

// Fills only fields and touches no window, so a derived frame without these buttons can call it
// too.
void COrvTableWnd3_Adv4::ReadLabelAndDialogStrings(HINSTANCE skin) {
    m_nShowLabels = ReadSkinNumber(skin, kSkinShowLabels);
    m_skin.buttonRowExtraLeft = static_cast<int>(ReadSkinNumber(skin, kSkinButtonRowExtraLeft));
    m_skin.labelOffset = static_cast<int>(ReadSkinNumber(skin, kSkinButtonRowOffset));
    m_buttonColour = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinCommandButtonColour));
    m_dialogColours.first = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinDialogColour1));
    m_dialogColours.third = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinDialogColour3));
    m_dialogColours.second = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinDialogColour2));
    m_dialogColours.fourth = ReadSkinNumber(skin, kSkinDialogValue4);
    m_dialogColours.fifth = ReadSkinNumber(skin, kSkinDialogValue5);
}

void COrvTableWnd3_Adv4::LoadDialogBitmap(HINSTANCE skin) {
    m_dialogBack.Reset(LoadNamedBitmap(skin, SkinNames::kDialogButtonBack));
}

void COrvTableWnd3_Adv4::LoadButtonIcons(HINSTANCE skin) {
    for (int i = 0; i < kButtonCount; ++i)
        m_icons[i].Reset(LoadOwnedIcon(skin, SkinNames::kCommandIcons[i]));
}

// The order matters: SetupButtons uses m_buttonColour and m_icons, so the strings and icons have
// to be loaded before it.
void COrvTableWnd3_Adv4::LoadSkin(HINSTANCE skin, int) {
    ReadFrameStrings(skin);
    ReadLabelAndDialogStrings(skin);
    CreateCaptionFont();
    LoadFrameResources(skin);
    LoadDialogBitmap(skin);
    LoadButtonIcons(skin);
    SetupButtons();
    InitPanes();
}

// Makes no new caption font and does not call InitPanes, so the existing font and panes carry on.
void COrvTableWnd3_Adv4::ReloadSkin(HINSTANCE skin) {
    ReadFrameStrings(skin);
    ReadLabelAndDialogStrings(skin);
    LoadFrameResources(skin);
    LoadDialogBitmap(skin);
    LoadButtonIcons(skin);
}

void COrvTableWnd3_Adv4::SetupButtons() {
    for (int i = 0; i < kButtonCount; ++i) {
        CGameButton& button = m_buttons[i];
        button.SetColors(m_buttonColour, RGB(0, 0, 0));
        button.SetFlat(TRUE);
        button.SetIcon(IconValue(m_icons[i].Get()), IconValue(m_icons[i].Get()));
    }
    m_buttons[kAutoSend].SetToggle(TRUE, FALSE);
    m_buttons[kAutoSend].SetCheck(FALSE);
}

// Besides drawing into dc, this moves, shows or hides the real button windows, even when dc
// belongs to the back buffer.
void COrvTableWnd3_Adv4::PaintFrame(HDC dc) {
    COrvTableWnd3_Adv3::PaintFrame(dc);
    // The base frame is already painted at this point, so with labels off only the buttons and the
    // label text are left out.
    if (!ShowsLabels()) {
        for (CGameButton& button : m_buttons)
            if (button.IsWindow()) ShowWindow(button.GetHwnd(), SW_HIDE);
        return;
    }
    const SFrameRect& row = m_layout.buttonRow;
    // The first two buttons have their own layout rectangles; the other four stand side by side,
    // 24 pixels apart. With row.left 100 they start at 100, 124, 148 and 172.
    const SFrameRect places[kButtonCount] = {
        m_layout.exitLabel,
        m_layout.settingsLabel,
        {row.left, row.top, row.left + 24, row.top + 24},
        {row.left + 24, row.top, row.left + 48, row.top + 24},
        {row.left + 48, row.top, row.left + 72, row.top + 24},
        {row.left + 72, row.top, row.left + 96, row.top + 24},
    };
    for (int i = 0; i < kButtonCount; ++i) {
        if (!m_buttons[i].IsWindow()) continue;
        // SWP_SHOWWINDOW brings back buttons that an earlier pass with labels off had hidden.
        SetWindowPos(m_buttons[i].GetHwnd(), nullptr, places[i].left, places[i].top, 24, 24,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    PaintButtonLabels(dc);
}

void COrvTableWnd3_Adv4::PaintLabelsWhenShown(HDC dc) {
    if (ShowsLabels()) PaintButtonLabels(dc);
}

void COrvTableWnd3_Adv4::PaintCaption() {
    if (!IsWindow()) return;
    CClientDC dc(m_hWnd);
    PaintTitleBar(dc.Get());
    const SFrameRect& t = m_layout.tableArea;
    // A table area that just touches the title bar counts too: with titleHeight 30 and t.top 30
    // the borders are redrawn, whereas the base class's strict comparison of t.top would not pass.
    if (t.top <= m_skin.titleHeight) {
        m_tableBorder.Draw(dc.Get(), t.left, t.top, t.Width(), t.Height());
        const SFrameRect& p0 = m_panes.rects[kPaneTop];
        m_columnBorder.Draw(dc.Get(), p0.left, m_skin.columnTop, p0.Width(), 200);
    }
    PaintCaptionText(dc.Get());
    PaintCaptionButtons(dc.Get());
    // The labels go last so that the title bar and borders painted above cannot cover them.
    PaintLabelsWhenShown(dc.Get());
}

void COrvTableWnd3_Adv4::PaintButtonLabels(HDC dc) {
    CSelectObject font(dc, m_captionFont.Get());
    CTextStyleScope style(dc, RGB(0xFF, 0xFF, 0xFF), TRANSPARENT);
    const SFrameRect& s = m_layout.settingsLabel;
    // The text starts at the button rectangle's right edge and gets 30 pixels: with s.right 124 it
    // runs from 124 to 154. DrawText clips what does not fit, since DT_NOCLIP is not set.
    RECT settings{s.right, s.top, s.right + 30, s.bottom};
    DrawTextA(dc, "设置", -1, &settings, DT_VCENTER | DT_SINGLELINE);
    const SFrameRect& e = m_layout.exitLabel;
    RECT exit{e.right, e.top, e.right + 30, e.bottom};
    DrawTextA(dc, "退出", -1, &exit, DT_VCENTER | DT_SINGLELINE);
}

void COrvTableWnd3_Adv4::CreateToolTips() {
    if (!m_toolTip.Create(m_hWnd, TTS_ALWAYSTIP)) return;
    // Exit and settings are left out; PaintButtonLabels writes their names beside them.
    for (int i : {kPreTrick, kNextTrick, kSave, kAutoSend}) {
        if (!m_buttons[i].IsWindow()) continue;
        m_toolTip.AddTool(m_buttons[i].GetHwnd(), 0, nullptr);
        m_buttons[i].SetToolTipWnd(m_toolTip.GetHwnd());
    }
}

bool COrvTableWnd3_Adv4::OnCommand(UINT id, UINT code, HWND control) {
    switch (id) {
        case kIdButtonExit:
            OnExit();
            return true;
        case kIdButtonSetup:
            OnSetup();
            return true;
        case kIdButtonPreTrick:
            OnPreTrick();
            return true;
        case kIdButtonNextTrick:
            OnNextTrick();
            return true;
        case kIdButtonSave:
            OnSaveOneHand();
            return true;
        case kIdButtonAutoSend:
            OnAutoSend();
            return true;
        default:
            // Ids outside the six go to the base class, whose result tells whether the command was
            // handled.
            return COrvTableWnd3_Adv3::OnCommand(id, code, control);
    }
}

// COrvTableWnd3_Adv4: the frame with a row of six owner-drawn command buttons (exit, settings,
// previous trick, next trick, save, automatic play), the "设置" and "退出" labels beside the
// table area, the dialog colour set and the labels' press handling that every later frame uses.
#pragma once

#include "GameButton.h"
#include "OrvTableWnd3_Adv3.h"
#include "ToolTip.h"

// The dialog colour set, passed in the order first, second, third, fourth, fifth.
struct SDialogColours {
    COLORREF first = 0xFFFFFF;   // 142
    COLORREF second = 0xFCBF82;  // 144
    COLORREF third = 0;          // 143: the text colour of notices
    long fourth = 0xFFFFFF;      // 145
    long fifth = 0;              // 146
};

class COrvTableWnd3_Adv4 : public COrvTableWnd3_Adv3 {
public:
    // The buttons in their creation order.
    enum EButton { kExit, kSettings, kPreTrick, kNextTrick, kSave, kAutoSend, kButtonCount };

    COrvTableWnd3_Adv4() = default;

    bool CreateTableWnd(UINT id, HWND parent) override;
    void LoadSkin(HINSTANCE skin, int unused = 0) override;
    void ReloadSkin(HINSTANCE skin) override;
    void PaintFrame(HDC dc) override;
    void PaintCaption() override;

    // Colours, flat style and icon of each button; the automatic-play button becomes a toggle.
    virtual void SetupButtons();
    virtual void PaintButtonLabels(HDC dc);
    virtual void OnPreTrick() = 0;
    virtual void OnNextTrick() = 0;
    virtual void OnSaveOneHand() = 0;
    virtual void OnAutoSend() = 0;
    // Tooltips for the previous, next, save and automatic-play buttons (nothing calls it yet).
    virtual void CreateToolTips();

    bool ShowsLabels() const { return m_nShowLabels == 1; }
    const SDialogColours& GetDialogColours() const { return m_dialogColours; }
    HBITMAP GetDialogBitmap() const { return m_dialogBack.Get(); }
    COLORREF GetButtonColour() const { return m_buttonColour; }
    CGameButton& GetButton(int i) { return m_buttons[i]; }

protected:
    EPressStyle GetPressStyle() const override { return EPressStyle::kLabels; }
    bool OnCommand(UINT id, UINT code, HWND control) override;

    // Strings 138 to 146 and the dialog bitmap: read by this frame and by COrvTableWnd3_Adv6.
    void ReadLabelAndDialogStrings(HINSTANCE skin);
    void LoadDialogBitmap(HINSTANCE skin);
    void PaintLabelsWhenShown(HDC dc);

    CGameButton m_buttons[kButtonCount];
    CIcon m_icons[kButtonCount];  // in the buttons' order
    long m_nShowLabels = 0;       // 138
    SDialogColours m_dialogColours;
    CBitmap m_dialogBack;
    COLORREF m_buttonColour = 0;  // 141
    CToolTipCtrl m_toolTip;

private:
    void LoadButtonIcons(HINSTANCE skin);
};

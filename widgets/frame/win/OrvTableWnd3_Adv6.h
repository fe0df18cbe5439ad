// COrvTableWnd3_Adv6: the frame the game's table window derives from. Two image strips from the
// skin folder replace the command buttons: the setup strip (shop, help, settings, exit; its
// clicks arrive as WM_SETUP_SHOP to WM_SETUP_EXIT) and the caption-button strip; the pane bars
// carry grip marks and the advertisement pane is 80 pixels high on small screens.
#pragma once

#include "OrvTableWnd3_Adv4.h"
#include "Setup_Buttons.h"
#include "Title_Buttons.h"

class COrvTableWnd3_Adv6 : public COrvTableWnd3_Adv4 {
public:
    COrvTableWnd3_Adv6();

    // The window, the advertisement pane, both strips and the hidden drag line; no command
    // buttons.
    bool CreateTableWnd(UINT id, HWND parent) override;
    void LoadSkin(HINSTANCE skin, int unused = 0) override;
    // The same strings except the grip colour, the advertisement height as the skin says; the
    // grip colour, the caption strip's colour and the strips' images stay.
    void ReloadSkin(HINSTANCE skin) override;
    void PaintFrame(HDC dc) override;
    void PaintCaption() override;
    void PaintCaptionButtons(HDC dc) override;
    void PaintSplitters() override;
    // Loads both strips' images from the skin folder and readies the setup strip.
    void SetupButtons() override;
    void OnPreTrick() override {}
    void OnNextTrick() override {}
    void OnSaveOneHand() override {}
    void OnAutoSend() override {}
    void CreateToolTips() override {}

    COLORREF GetGripColour() const { return m_gripColour; }
    CSetup_Buttons& GetSetupStrip() { return m_setupStrip; }
    CTitle_Buttons& GetCaptionStrip() { return m_captionStrip; }

    // The screen height the small-screen rule reads (GetSystemMetrics(SM_CYSCREEN) unless a
    // test sets one).
    void SetScreenHeightForTest(int height) { m_nScreenHeightForTest = height; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    SFrameSize GetSetupStripSize() const override;
    SFrameSize GetCaptionStripSize() const override;
    void DrawBar(HDC dc, int pane, bool withGrip) override;
    // The program's own folder: the module file name up to its last backslash (empty without
    // one).
    static std::string ProgramFolder();

    CSetup_Buttons m_setupStrip;
    CTitle_Buttons m_captionStrip;
    COLORREF m_gripColour = 0x75A39D;  // 153

private:
    void ReadStrings(HINSTANCE skin, bool firstLoad);
    void LoadResources(HINSTANCE skin);
    void PlaceStrips();
    int m_nScreenHeightForTest = 0;
};

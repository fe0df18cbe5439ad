// The play table's session tests share this: the table window hosting the real table and rules
// controls against the practice server, the controls' counts, the table on the display, and the
// table control's 开始 button.
#pragma once

#include <winsock2.h>  // before any header that brings in windows.h

#include "TableSessionFixture.h"

#include "WireCard.h"

#include "sembra.h"
#include "tarvek.h"

inline constexpr size_t kDealCodes = 54;
inline constexpr size_t kPlayCodes = 4;
inline const COLORREF kWhite = RGB(255, 255, 255);

inline uint8_t Code(int colour, int value) {
    uint8_t code = 0;
    EXPECT_TRUE(EncodeWireCard(card{colour, value}, code));
    return code;
}

// A part of a rectangle: the fractions of its width and height.
inline RECT Part(const RECT& r, double left, double top, double right, double bottom) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    return RECT{r.left + static_cast<LONG>(w * left), r.top + static_cast<LONG>(h * top),
                r.left + static_cast<LONG>(w * right), r.top + static_cast<LONG>(h * bottom)};
}

// Whether some 6 x 6 square of the area is solid white (a card face; text never is).
inline bool HasWhiteSquare(const CPixelGrid& shot, const RECT& area) {
    for (LONG y = area.top; y + 6 <= area.bottom; y += 2)
        for (LONG x = area.left; x + 6 <= area.right; x += 2)
            if (shot.IsSolid(RECT{x, y, x + 6, y + 6}, kWhite)) return true;
    return false;
}

inline std::string GuidText(const GUID& guid) {
    wchar_t wide[40] = {};
    StringFromGUID2(guid, wide, 40);
    std::string text;
    for (const wchar_t* p = wide; *p; ++p) text += static_cast<char>(*p);
    return text;
}

inline std::string DefaultValue(const std::string& key) {
    char value[MAX_PATH] = {};
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS) return "";
    return value;
}

// The dialog id of the table control's 开始 button.
inline constexpr int kStartButtonId = 112;

// The table control's 开始 button, when it is on the display.
inline HWND VisibleStartButton(HWND table) {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumChildWindows(
        table,
        [](HWND window, LPARAM param) -> BOOL {
            if (GetDlgCtrlID(window) != kStartButtonId || !IsWindowVisible(window)) return TRUE;
            reinterpret_cast<Search*>(param)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class PlayTableSession : public TableSession {
protected:
    HWND TableControlWindow() const { return ControlWindow(kTableControlId); }
    // The table control on the display: its rectangle within the main window's client area.
    RECT TableOnScreen() const {
        RECT visible = ScreenRectOf(TableControlWindow()), client = m_main.GetClientRect();
        MapWindowPoints(m_main.GetHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        IntersectRect(&visible, &visible, &client);
        return visible;
    }
    short TableHandCount() const {
        CInterfacePtr<ITarvekTable> table;
        short count = -1;
        if (SUCCEEDED(m_table->GetControls()->QueryControl(kTableControlId, table)))
            table->GetHandNum(&count);
        return count;
    }
    short RulesHandCount() const {
        CInterfacePtr<IArithmetic> rules;
        short count = -1;
        if (SUCCEEDED(m_table->GetControls()->QueryControl(kRulesControlId, rules)))
            rules->GetLeftNum(&count);
        return count;
    }
    // The skinned table of the size a person plays at, so that the seats lie apart.
    void StartFullSizeTable() {
        LoadDefaultSkin();
        SetWindowPos(m_main.GetHwnd(), nullptr, 0, 0, 1100, 800, SWP_NOZORDER | SWP_NOMOVE);
        StartTable(RECT{0, 0, 1100, 800});
    }
    // Thirteen cards of my deal, as 606 carries them.
    void DealThirteen() {
        uint8_t codes[kDealCodes] = {};
        for (int i = 0; i < 13; ++i) codes[i] = Code(i % 4, 2 + i);
        Driver()->DealMyCards(13, codes, sizeof codes);
    }
    // Waits for the hand to start and its 开始 button to show, then presses it (as the button
    // tells its dialog of a click: this program has no image folder beside it, so the button
    // has no size and neither a BM_CLICK nor the mouse can press it) and waits for my thirteen
    // cards in the table control. ClickedHandSessionTest's program clicks it with the mouse.
    ::testing::AssertionResult PressStartAndWaitForMyDeal(unsigned ms = 15000) {
        const CPlayTable& play = Driver()->GetPlayTable();
        HWND start = nullptr;
        if (!PumpMessagesUntil(
                [&] {
                    start = VisibleStartButton(TableControlWindow());
                    return play.IsGameStarted() && start != nullptr;
                },
                ms))
            return ::testing::AssertionFailure() << "the hand started: " << play.IsGameStarted()
                                                 << ", its 开始 button: " << start;
        if (!IsWindowEnabled(start)) return ::testing::AssertionFailure() << "开始 is disabled";
        SendMessageA(GetParent(start), WM_COMMAND, MAKEWPARAM(kStartButtonId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(start));
        if (!PumpMessagesUntil([&] { return TableHandCount() == 13; }, ms))
            return ::testing::AssertionFailure() << "my deal: " << TableHandCount() << " cards";
        return ::testing::AssertionSuccess();
    }
};

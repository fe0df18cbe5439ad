// Magic actions at a running table against the practice server: an action picked as a person
// picks it (the control bar's button, the grid's second page, a preview, a receiver, words typed,
// 发送) goes out once and its relay plays over the receiver's seat and is told in the chat; a
// player's scripted action to everybody plays at his seat; faulty actions from the server play
// nothing but the valid one; and the default avatars at the four seats. The hands are the
// server's own (session_e2e.py gives these rows --hands 1).
#include <winsock2.h>  // before any header that brings in windows.h

#include "ActionSelectDlg.h"
#include "ActionWordDlg.h"
#include "MagicActionIds.h"
#include "PlayTableSessionFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The dialog id of the table control's control bar; its third cell asks for a magic action.
constexpr int kControlBarId = 108;
constexpr int kControlBarCells = 3;
// The window class of the table control's movie player windows.
constexpr char kActionWindowClass[] = "MyOleControl";

// Colours of the shipped pictures: the dialogs' inner panel, the movie faces of 啤酒 (the first
// action of the grid's second page) and 哈哈笑, the default avatars' coats, the grid's lines.
constexpr COLORREF kPanel = RGB(0xF4, 0xEE, 0xDC);
constexpr COLORREF kBeerFace = RGB(0xE0, 0xA0, 0x20);
constexpr COLORREF kLaughFace = RGB(0xF0, 0xC0, 0x20);
constexpr COLORREF kMaleCoat = RGB(0x30, 0x60, 0xC0);
constexpr COLORREF kFemaleCoat = RGB(0xD0, 0x40, 0x80);
constexpr COLORREF kGridLine = RGB(3, 3, 3);

// The grid's cells (40 pixels, 6 a row) and its page bar's cells (24 pixels wide).
constexpr int kCell = 40;
constexpr int kPageCellWidth = 24;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

RECT Around(POINT p, int half) { return RECT{p.x - half, p.y - half, p.x + half, p.y + half}; }

// A person's click at a screen point, and a moment for the windows to take it.
void Click(POINT at) {
    EXPECT_TRUE(ClickAt(at));
    PumpMessagesUntil([] { return false; }, 150);
}

// Types the text into the window that has the keyboard focus, a character at a time.
void TypeText(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wScan = c;
            key.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        EXPECT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
        PumpMessagesUntil([] { return false; }, 30);
    }
}

// The first descendant of parent with this dialog id.
HWND FindChildById(HWND parent, int id) {
    struct Search {
        int id;
        HWND found = nullptr;
    } search{id};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (GetDlgCtrlID(window) != s->id) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The visible windows the table control's magic actions play in (pop-ups of its own class that
// host the movie player).
std::vector<HWND> VisibleActionWindows() {
    std::vector<HWND> found;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            char name[32] = {};
            GetClassNameA(window, name, sizeof name);
            if (IsWindowVisible(window) && std::strcmp(name, kActionWindowClass) == 0)
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether some 6 x 6 square of the area is solid in this colour.
bool HasSquareOf(const CPixelGrid& shot, const RECT& area, COLORREF colour) {
    for (LONG y = area.top; y + 6 <= area.bottom; y += 2)
        for (LONG x = area.left; x + 6 <= area.right; x += 2)
            if (shot.IsSolid(RECT{x, y, x + 6, y + 6}, colour)) return true;
    return false;
}

bool Contains(const RECT& area, POINT p) { return PtInRect(&area, p) != FALSE; }

class MagicActionSession : public PlayTableSession {
protected:
    // The full-size table seated, shown, and my deal of the server's first hand in my hand.
    void StartHand() {
        AddPracticePlayers();
        ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
        ASSERT_TRUE(WaitSeated(1, 15000));
        ShowTable();
        ASSERT_TRUE(PressStartAndWaitForMyDeal());
        ASSERT_TRUE(Driver()->IsGameStarted());
    }
    // The chat's lines about magic actions, in order.
    std::vector<std::string> MagicActionLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : ShownChatLines())
            if (line.find("魔法动作") != std::string::npos) lines.push_back(line);
        return lines;
    }
    // Waits for an action window whose centre lies in the area and returns it.
    HWND WaitForActionIn(const RECT& area, DWORD ms = 15000) {
        HWND found = nullptr;
        PumpMessagesUntil(
            [&] {
                for (HWND window : VisibleActionWindows())
                    if (Contains(area, Centre(ScreenRectOf(window)))) found = window;
                return found != nullptr;
            },
            ms);
        return found;
    }
    // The action plays in its window at the seat: the movie's face in the window's middle.
    void ExpectPlaying(const std::string& shotName, HWND window, COLORREF face) {
        const RECT middle = Around(Centre(ScreenRectOf(window)), 8);
        const CScreenCapture screen = CScreenCapture::TakeWhen(
            shotName, [&](const CScreenCapture& shot) { return shot.IsSolid(middle, face); });
        ASSERT_TRUE(screen.IsValid()) << screen.Error();
        EXPECT_EQ(screen.CountOtherThan(middle, face), 0)
            << "the movie's face " << screen.PngPath();
    }
    // The seats' parts of the table: location 0 (me) at the bottom, 1 left, 2 top, 3 right.
    RECT SeatPart(int loc) const {
        const RECT area = TableOnScreen();
        switch (loc) {
            case 0:
                return Part(area, 0.0, 0.6, 1.0, 1.0);
            case 1:
                return Part(area, 0.0, 0.0, 0.35, 0.75);
            case 2:
                return Part(area, 0.3, 0.0, 0.7, 0.45);
            default:
                return Part(area, 0.65, 0.0, 1.0, 0.75);
        }
    }
};

// A hand the server started: the control bar's button opens the picker, its second page shows,
// a preview is picked, 练习甲 chosen, words typed and 发送 pressed, each as a person does it. One
// 3040 goes out (the server counts it); its relay plays over 练习甲's seat and the chat tells it.
TEST_F(MagicActionSession, PickedActionPlaysOverTheReceiversSeatAndIsTold) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    CActionSelectDlg* picker = Driver()->GetActionSelectDlg();
    CActionWordDlg* word = Driver()->GetActionWordDlg();
    ASSERT_TRUE(picker != nullptr && word != nullptr && picker->GetHwnd() != nullptr);
    ASSERT_GT(Driver()->GetActions().GetItems().size(), 24u) << "the default catalogue";

    const HWND bar = FindChildById(TableControlWindow(), kControlBarId);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return IsWindowVisible(bar) != FALSE; }, 5000));
    const RECT barRect = ScreenRectOf(bar);
    const int cell = (barRect.bottom - barRect.top) / kControlBarCells;
    Click(POINT{(barRect.left + barRect.right) / 2,
                barRect.top + cell * (kControlBarCells - 1) + cell / 2});
    ASSERT_TRUE(PumpMessagesUntil([&] { return IsWindowVisible(picker->GetHwnd()) != FALSE; }))
        << "the control bar's button opens the picker";
    EXPECT_FALSE(IsWindowVisible(word->GetHwnd()));

    const RECT pages = ScreenRectOf(picker->GetPageButtons().GetHwnd());
    Click(POINT{pages.left + kPageCellWidth + kPageCellWidth / 2, (pages.top + pages.bottom) / 2});
    const RECT grid = ScreenRectOf(picker->GetPreview().GetHwnd());
    Click(POINT{grid.left + kCell / 2, grid.top + kCell / 2});
    ASSERT_TRUE(PumpMessagesUntil([&] { return IsWindowVisible(word->GetHwnd()) != FALSE; }))
        << "a preview opens the word dialog";
    const CActionItem* beer = Driver()->GetActions().GetItems()[24];
    ASSERT_EQ(word->GetItem(), beer) << "the second page's first preview";

    const HWND receivers = GetDlgItem(word->GetHwnd(), IDC_RECEIVER);
    EXPECT_EQ(SendMessageA(receivers, CB_GETCURSEL, 0, 0), 0) << "全部 from the control bar";
    const LRESULT entry = SendMessageA(receivers, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>("练习甲(practice1)"));
    ASSERT_NE(entry, CB_ERR);
    SendMessageA(receivers, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    const HWND words = GetDlgItem(word->GetHwnd(), IDC_WORDS);
    Click(Centre(ScreenRectOf(words)));
    // Latin words: Wine's keyboard input reaches the ANSI edit in the keyboard layout's code
    // page, which is not 936 here, so typed Chinese arrives as '?'.
    TypeText(L"  hello 123 ");
    char typed[64] = {};
    GetWindowTextA(words, typed, sizeof typed);
    EXPECT_STREQ(typed, "  hello 123 ");

    // The picker on the display: its panel, the grid's line, 啤酒's preview in its cell.
    const RECT choice = ScreenRectOf(picker->GetHwnd());
    const RECT panel = RECT{choice.left + 6, choice.top + 100, choice.left + 10, choice.top + 140};
    const RECT preview = RECT{grid.left + 12, grid.top + 21, grid.left + 28, grid.top + 24};
    const RECT line = RECT{grid.left + kCell, grid.top + 2, grid.left + kCell + 1, grid.top + 38};
    auto pickerShown = [&](const CScreenCapture& shot) {
        return shot.IsSolid(panel, kPanel) && shot.IsSolid(preview, kBeerFace) &&
               shot.IsSolid(line, kGridLine);
    };
    const CScreenCapture shown =
        CScreenCapture::TakeWhen("magic_action_session_picker", pickerShown);
    ASSERT_TRUE(shown.IsValid()) << shown.Error();
    EXPECT_EQ(shown.CountOtherThan(panel, kPanel), 0) << "the panel " << shown.PngPath();
    EXPECT_EQ(shown.CountOtherThan(preview, kBeerFace), 0) << "啤酒's preview " << shown.PngPath();
    EXPECT_EQ(shown.CountOtherThan(line, kGridLine), 0) << "the grid's line " << shown.PngPath();
    // The word dialog as it paints itself: under Wine, a top-level window shown at this point
    // of the case (the word dialog, even a plain static pop-up) stays black in the X display's
    // picture although it paints, so its own picture is taken (WM_PRINTCLIENT) and kept beside
    // the display's.
    const CCapture wordShot(word->GetHwnd());
    const std::string wordPng = ScreenCaptureFolder() + "\\magic_action_session_word.png";
    EXPECT_TRUE(wordShot.WritePng(wordPng)) << wordPng;
    const RECT wordPanel = Around(POINT{8, wordShot.Height() / 2}, 2);
    const RECT headline = RECT{25, 10, wordShot.Width() / 2, 22};  // "名称:啤酒 价格:120金币"
    EXPECT_EQ(wordShot.CountOtherThan(wordPanel, kPanel), 0) << wordPng;
    EXPECT_GT(wordShot.CountOtherThan(headline, kPanel), 20) << "its headline " << wordPng;

    Click(Centre(ScreenRectOf(GetDlgItem(word->GetHwnd(), IDC_SEND))));
    EXPECT_TRUE(PumpMessagesUntil([&] {
        return !IsWindowVisible(word->GetHwnd()) && !IsWindowVisible(picker->GetHwnd());
    })) << "发送 hides both dialogs";

    const HWND action = WaitForActionIn(SeatPart(1));
    ASSERT_NE(action, nullptr) << "the relay plays over 练习甲's seat (location 1)";
    ExpectPlaying("magic_action_session_playing", action, kBeerFace);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !MagicActionLines().empty(); }));
    EXPECT_EQ(MagicActionLines(),
              std::vector<std::string>{"练习者(player) 给 练习甲(practice1)发送了一个魔法动作 "
                                       "(啤酒) ！ 附言：hello 123"});
    EXPECT_TRUE(m_boxes.empty());
}

// Before any hand at the table the picker sends nothing: the server counts no 3040, and the
// picker stays open.
TEST_F(MagicActionSession, NothingGoesOutBeforeAHandStarts) {
    AddPracticePlayers();
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_FALSE(Driver()->IsGameStarted());
    CActionSelectDlg* picker = Driver()->GetActionSelectDlg();
    CActionWordDlg* word = Driver()->GetActionWordDlg();
    ASSERT_TRUE(picker != nullptr && word != nullptr && word->GetHwnd() != nullptr);
    Driver()->ShowActionPicker(m_table->GetHwnd());
    const HWND grid = picker->GetPreview().GetHwnd();
    SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SendMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    ASSERT_TRUE(IsWindowVisible(word->GetHwnd()));
    const HWND box = GetDlgItem(word->GetHwnd(), IDC_RECEIVER);
    const LRESULT entry = SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>("练习甲(practice1)"));
    ASSERT_NE(entry, CB_ERR);
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    SetDlgItemTextA(word->GetHwnd(), IDC_WORDS, "  你好  ");
    SendMessageA(GetDlgItem(word->GetHwnd(), IDC_SEND), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(word->GetHwnd()));
    EXPECT_TRUE(IsWindowVisible(picker->GetHwnd())) << "nothing sent, the picker stays";
    // Time for a frame to reach the server, had one gone out.
    PumpFor(1500);
    EXPECT_TRUE(MagicActionLines().empty());
}

// 练习乙's scripted action (哈哈笑 to everybody, with words) plays at his seat, the top, and the
// chat tells it.
TEST_F(MagicActionSession, PlayersActionToEverybodyPlaysAtHisSeat) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    const HWND action = WaitForActionIn(SeatPart(2));
    ASSERT_NE(action, nullptr) << "哈哈笑 over 练习乙's seat (location 2)";
    ExpectPlaying("magic_action_session_everybody", action, kLaughFace);
    const RECT at = ScreenRectOf(action);
    EXPECT_EQ(at.right - at.left, 200) << "哈哈笑 plays in its own 200 x 200 window";
    EXPECT_EQ(at.bottom - at.top, 200);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !MagicActionLines().empty(); }));
    EXPECT_EQ(MagicActionLines(),
              std::vector<std::string>{"练习乙(practice2) 给 大家发送了一个魔法动作 (哈哈笑) "
                                       "！ 附言：大家好"});
}

// Three faulty 3040s from 练习甲 to me (a text without a zero whose length says 500, an item
// type no catalogue holds, a body cut short): no crash, and only the first plays (at my seat)
// and is told, its words cut.
TEST_F(MagicActionSession, FaultyActionsPlayOnlyTheValidOne) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    const HWND action = WaitForActionIn(SeatPart(0));
    ASSERT_NE(action, nullptr) << "the first action over my seat (location 0)";
    ExpectPlaying("magic_action_session_faulty", action, kLaughFace);
    // Time for the other two to arrive and be dropped.
    PumpFor(2000);
    const std::vector<std::string> lines = MagicActionLines();
    ASSERT_EQ(lines.size(), 1u) << "only the first is told";
    const std::string opening =
        "练习甲(practice1) 给 练习者(player)发送了一个魔法动作 (哈哈笑) ！ 附言：坏动作";
    EXPECT_EQ(lines[0].compare(0, opening.size(), opening), 0) << lines[0];
    EXPECT_LE(lines[0].size(), 510u);
    EXPECT_EQ(VisibleActionWindows().size(), 1u) << "nothing else plays";
    EXPECT_NE(Driver()->GetSession(), nullptr);
    EXPECT_EQ(Driver()->GetSession()->GetReconnectCount(), 0);
    EXPECT_TRUE(m_boxes.empty());
}

// The default avatars at the four seats of a running hand: me and 练习乙 male, 练习甲 and 练习丙
// female (the server's person records), each avatar's coat solid at its seat.
TEST_F(MagicActionSession, DefaultAvatarsShowAtTheFourSeats) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    const COLORREF coats[4] = {kMaleCoat, kFemaleCoat, kMaleCoat, kFemaleCoat};
    auto shown = [&](const CScreenCapture& shot) {
        for (int loc = 0; loc < 4; ++loc)
            if (!HasSquareOf(shot, SeatPart(loc), coats[loc])) return false;
        return true;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("magic_action_session_avatars", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    for (int loc = 0; loc < 4; ++loc)
        EXPECT_TRUE(HasSquareOf(screen, SeatPart(loc), coats[loc]))
            << "the avatar at location " << loc << " " << screen.PngPath();
    EXPECT_EQ(Driver()->GetAvatars().GetItems().size(), 4u);
}

}  // namespace

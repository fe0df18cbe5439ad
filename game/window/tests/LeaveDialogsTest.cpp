// The game's four small dialogs under Wine: the leave dialog (size from its image, centred on the
// maximised frame, its request button, close box and dragging, its picture), the exit question
// and the refusal notice (each answer once, time-out, replacement, picture), the settings dialog
// with the registry of a fresh prefix, and the join question's OK.
#include "ExitQuestions.h"
#include "ExitTimerDialog.h"
#include "GameManager.h"
#include "GameCloseDialog.h"
#include "JoinTeamTimerDialog.h"
#include "LeaveDecision.h"
#include "LeaveDialogIds.h"
#include "LobbySettings.h"
#include "MessageIds.h"
#include "PigVelmotImp.h"
#include "ScreenCapture.h"
#include "SessionTestSupport.h"
#include "SetDialog.h"
#include "SoundSetting.h"
#include "TableLeave.h"
#include "TableNotices.h"
#include "WinTesting.h"

#include "Module.h"
#include "NoticeDialogIds.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Colours of the generated images.
constexpr COLORREF kBackground = RGB(0, 128, 0);      // dlg_bk.png
// The colours are all different, so a captured area tells one face from another and an enabled
// button from a disabled one.
constexpr COLORREF kForceColour = RGB(200, 0, 0);     // force_color.png
constexpr COLORREF kForceGrey = RGB(128, 128, 128);   // force_gray.png
constexpr COLORREF kRequestColour = RGB(0, 0, 200);   // request_color.png
constexpr COLORREF kRequestGrey = RGB(96, 96, 96);    // request_gray.png
constexpr COLORREF kCancelColour = RGB(230, 230, 0);  // cancel.png
constexpr COLORREF kOkColour = RGB(200, 0, 200);      // ok.png
constexpr COLORREF kOffColour = RGB(0, 200, 200);     // off.png
constexpr int kBackgroundWidth = 320, kBackgroundHeight = 90;

// The images are written once, on the first call, by the initialiser of the local static. Later
// calls from other tests get the same folder back.
const std::string& DialogImages() {
    static const std::string folder = [] {
        const std::string path = MakeTestFolder("离开对话框图片");
        const struct {
            const char* file;
            COLORREF colour;
        } images[] = {{"force_color.png", kForceColour},
                      {"force_gray.png", kForceGrey},
                      {"request_color.png", kRequestColour},
                      {"request_gray.png", kRequestGrey},
                      {"cancel.png", kCancelColour},
                      {"ok.png", kOkColour},
                      {"off.png", kOffColour}};
        // The background gets the size that the placement checks expect, because the dialog takes
        // its own size from this image.
        WriteSolidImage(path + "\\dlg_bk.png", kBackgroundWidth, kBackgroundHeight, kBackground,
                        "png");
        // The faces are plain 8 by 8 squares. A solid colour stays the same when it is stretched
        // over a button, so the checks need no reference picture.
        for (const auto& image : images)
            WriteSolidImage(path + "\\" + image.file, 8, 8, image.colour, "png");
        return path;
    }();
    return folder;
}

// The maximised main window over the whole screen: records WM_CLOSE and runs the test's script
// on its timer while a modal dialog runs.
class CFrameWindow : public CWindow {
public:
    // Size and position are those of the primary screen, so centring on this window equals
    // centring on the screen. Registering it as the main window is what lets GetMainWindow in the
    // fake table find it.
    CFrameWindow() {
        Create(nullptr, RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
               "主窗口", WS_POPUP | WS_VISIBLE);
        SetMainWindow(m_hWnd);
    }
    // The registration is shared by the whole process, so it is withdrawn here. Otherwise the next
    // test would see the handle of a destroyed window.
    ~CFrameWindow() override { SetMainWindow(nullptr); }
    // Runs script once, delay ms from now, inside whatever loop runs then.
    void RunSoon(std::function<void()> script, UINT delay = 100) {
        // There is one slot, so a second call before the timer fires replaces the waiting script.
        m_script = std::move(script);
        SetTimer(1, delay);
    }
    int m_nCloseRequests = 0;

protected:
    // The base class is not called, so a close request is counted and the frame stays usable for
    // the rest of the test.
    void OnClose() override { ++m_nCloseRequests; }
    void OnTimer(UINT_PTR id) override {
        // A window timer repeats until it is killed. Killing it first keeps a script that pumps
        // messages from being interrupted by the next tick.
        KillTimer(id);
        // The script is moved to a local before it runs, so it may call RunSoon itself without
        // overwriting the function that is executing.
        if (auto script = std::move(m_script)) script();
    }

private:
    std::function<void()> m_script;
};

// The leave dialog's table: a state and the request permission, recording what it is asked.
class CFakeLeaveTable : public ILeaveTable {
public:
    CLeaveState GetLeaveState() override { return m_state; }
    // Without a predicate the permission is refused, so a test that wants the request button on
    // has to supply one.
    bool CanRequestExit() override { return m_canRequest ? m_canRequest() : false; }
    void Leave(bool force) override { m_calls.push_back(force ? "Leave 1" : "Leave 0"); }
    void QuitBeforeStart() override { m_calls.push_back("QuitBeforeStart"); }
    void SendExitRequest() override { m_calls.push_back("SendExitRequest"); }
    void SetLeaving() override { m_calls.push_back("leaving"); }
    // The answer is a fixed refusal and is not recorded, so m_calls cannot show by itself that the
    // question was asked.
    bool Ask(const char*, int) override { return false; }
    void PostCloseMainWindow() override {
        m_calls.push_back("WM_CLOSE");
        // The message is posted, not sent, so the frame's counter rises only when some message
        // loop dispatches it. Tests that expect it therefore pump after DoModal has returned.
        PostMessageA(GetMainWindow(), WM_CLOSE, 0, 0);
    }
    CLeaveState m_state;
    std::function<bool()> m_canRequest;
    std::vector<std::string> m_calls;
};

// The one visible dialog of this thread (a modal run's).
HWND FindVisibleDialog() {
    HWND found = nullptr;
    // The enumeration covers the top-level windows of this thread, so dialogs of other threads or
    // programs cannot be picked up by mistake.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            char name[16] = {};
            GetClassNameA(window, name, sizeof name);
            // #32770 is the window class the system gives to dialogs. Hidden ones are passed over,
            // since a modeless dialog here may stay alive after it was closed.
            if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(param) = window;
            // Returning FALSE ends the enumeration at the first match. If nothing matches, found
            // stays null and the caller has to check it.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Gives the child's rectangle in the parent's client coordinates, whatever the parent's place on
// the screen.
RECT ChildRectIn(HWND parent, HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    // A null source window means screen coordinates. The count of 2 treats the rectangle as two
    // points, so both corners are converted.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Shrinks a rectangle on all four sides, to keep borders and edge pixels out of a colour check.
// For example {10, 10, 60, 30} by 3 gives {13, 13, 57, 27}.
RECT Inset(const RECT& r, int by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Only the left and top of by are used, its size plays no part. With a dialog at (800, 450), {4,
// 4, 16, 12} becomes {804, 454, 816, 462}. This gives screen coordinates for a client rectangle as
// long as the client area begins at the window's corner.
RECT Offset(const RECT& r, const RECT& by) {
    return RECT{r.left + by.left, r.top + by.top, r.right + by.left, r.bottom + by.top};
}

// A press at point: returns whether the dialog posted its drag (taken out of the queue, so no
// move loop starts).
bool PressAndTakeDrag(HWND dialog, POINT point) {
    // The press is sent, so it has been handled completely when this returns and a drag message
    // posted by the handler is already in the queue.
    SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    MSG msg = {};
    // The press may have closed the dialog. A destroyed window has no queue entry left to look
    // for, so that counts as no drag.
    if (!IsWindow(dialog)) return false;
    // The filter names one window and one message, so everything else stays queued for the
    // dialog's own loop.
    if (!PeekMessageA(&msg, dialog, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE)) return false;
    // A caption hit is what makes Windows move a window without a title bar. The position is
    // compared with the same client point that was pressed.
    return msg.wParam == HTCAPTION && msg.lParam == MAKELPARAM(point.x, point.y);
}

}  // namespace

TEST(GameCloseDialog, SizedFromItsImageCentredOnTheMaximisedFrameAndPaintedAsSeen) {
    CFrameWindow frame;
    CFakeLeaveTable table;
    // Refusing the permission is what makes the request button appear disabled with its grey face
    // below.
    table.m_canRequest = [] { return false; };
    CGameCloseDialog dialog(frame.GetHwnd());
    dialog.SetImageFolder(DialogImages());
    dialog.SetLeaveTable(&table);
    // DoModal blocks this function, so the checks run from the frame's timer, which the dialog's
    // own modal loop dispatches.
    frame.RunSoon([&] {
        const HWND hwnd = dialog.GetHwnd();
        ASSERT_NE(hwnd, nullptr);
        const RECT placed = ScreenRectOf(hwnd);
        EXPECT_EQ(placed.right - placed.left, kBackgroundWidth);
        EXPECT_EQ(placed.bottom - placed.top, kBackgroundHeight);
        // On a 1024 by 768 screen this expects left (1024 - 320) / 2 = 352 and top (768 - 90) / 2
        // = 339. One pixel of tolerance covers rounding with odd sizes.
        EXPECT_NEAR(placed.left, (GetSystemMetrics(SM_CXSCREEN) - kBackgroundWidth) / 2, 1);
        EXPECT_NEAR(placed.top, (GetSystemMetrics(SM_CYSCREEN) - kBackgroundHeight) / 2, 1);
        EXPECT_TRUE(IsWindowEnabled(dialog.GetDlgItem(IDC_FORCE_EXIT)));
        EXPECT_FALSE(IsWindowEnabled(dialog.GetDlgItem(IDC_REQUEST_EXIT)));
        EXPECT_TRUE(IsWindowEnabled(dialog.GetDlgItem(IDCANCEL)));

        // Child rectangles are relative to the dialog while the capture is of the screen, so each
        // is shrunk by 3 and then moved by the dialog's position.
        const RECT force =
            Offset(Inset(ChildRectIn(hwnd, dialog.GetDlgItem(IDC_FORCE_EXIT)), 3), placed);
        const RECT request =
            Offset(Inset(ChildRectIn(hwnd, dialog.GetDlgItem(IDC_REQUEST_EXIT)), 3), placed);
        const RECT cancel =
            Offset(Inset(ChildRectIn(hwnd, dialog.GetDlgItem(IDCANCEL)), 3), placed);
        const RECT body = Offset(RECT{4, 4, 16, 12}, placed);
        // A strip from y = 82 to y = 88 of the 90 pixel high image, which shows that the
        // background reaches the lower end of the dialog.
        const RECT bottom =
            Offset(RECT{20, kBackgroundHeight - 8, 200, kBackgroundHeight - 2}, placed);
        // The condition names just the background and one button. The remaining faces are checked
        // separately afterwards, so that a wrong one fails with its own message.
        const CScreenCapture screen =
            CScreenCapture::TakeWhen("leave_dialog", [&](const CScreenCapture& s) {
                return s.IsSolid(body, kBackground) && s.IsSolid(force, kForceColour);
            });
        ASSERT_TRUE(screen.IsValid()) << screen.Error();
        EXPECT_TRUE(screen.IsSolid(body, kBackground));
        EXPECT_TRUE(screen.IsSolid(bottom, kBackground));
        EXPECT_TRUE(screen.IsSolid(force, kForceColour));
        EXPECT_TRUE(screen.IsSolid(request, kRequestGrey)) << "disabled: its grey face";
        EXPECT_TRUE(screen.IsSolid(cancel, kCancelColour));
        // Posting lets the script return first; the modal loop then handles the cancel as an
        // ordinary button command.
        PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetCloseFlag(), 0);
    EXPECT_TRUE(table.m_calls.empty()) << "cancel decides nothing";
    // Anything still queued is delivered before the counter is read, so a stray WM_CLOSE would
    // show up here instead of being missed.
    PumpPendingMessages();
    EXPECT_EQ(frame.m_nCloseRequests, 0);
}

// The request button over a real table's requests: on after the first has expired, off after the
// second (even once its timer ran out).
class GameCloseDialogOnATable : public SessionTest {
protected:
    // m_host is declared before m_leave and so is constructed first, which matters because m_leave
    // is given a reference to it here.
    GameCloseDialogOnATable() : m_leave(m_host, m_session.get()) {}

    // Opens a new dialog for each query, since the button's state is wanted as it is when the
    // dialog appears. The script reads it and closes the dialog, so enabled is set by the time
    // DoModal returns.
    bool RequestButtonEnabled() {
        CFrameWindow frame;
        CFakeLeaveTable table;
        // The fake table passes the question on to the real CTableLeave, so the result follows the
        // requests sent in the test.
        table.m_canRequest = [this] { return m_leave.CanRequestExit(); };
        CGameCloseDialog dialog(frame.GetHwnd());
        dialog.SetImageFolder(DialogImages());
        dialog.SetLeaveTable(&table);
        bool enabled = false;
        frame.RunSoon([&] {
            enabled = IsWindowEnabled(dialog.GetDlgItem(IDC_REQUEST_EXIT)) != FALSE;
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        return enabled;
    }

    struct CHost : ITableLeaveHost {
        bool IsCountedPlayer() override { return true; }
        bool IsDealing() override { return false; }
        void OpenExitQuestion(const CExitQuestion&) override {}
        void CloseExitQuestion() override {}
    } m_host;
    CTableLeave m_leave;
};

TEST_F(GameCloseDialogOnATable, TheRequestButtonIsOffAfterTwoRequestsInAHand) {
    EXPECT_TRUE(RequestButtonEnabled());
    m_leave.SendExitRequest();
    EXPECT_FALSE(RequestButtonEnabled()) << "within 45 seconds of the first";
    // The session's test clock is moved on by one whole period, after which the first request no
    // longer blocks a second.
    Advance(kExitRequestPeriod);
    EXPECT_TRUE(RequestButtonEnabled());
    m_leave.SendExitRequest();
    // Once this period has passed the waiting time can no longer be the reason, so the button
    // being off shows that the count for the hand decides.
    Advance(kExitRequestPeriod);
    EXPECT_FALSE(RequestButtonEnabled()) << "two in this hand";
    // A new hand clears the count, so the same table may request again.
    m_leave.OnHandStart();
    EXPECT_TRUE(RequestButtonEnabled());
}

TEST(GameCloseDialog, LeavingWithoutATableClosesTheMainWindow) {
    for (UINT button : {static_cast<UINT>(IDC_FORCE_EXIT), static_cast<UINT>(IDC_REQUEST_EXIT)}) {
        CFrameWindow frame;
        // No table is set on this dialog, so both buttons have to fall back on the main window.
        CGameCloseDialog dialog(frame.GetHwnd());
        dialog.SetImageFolder(DialogImages());
        frame.RunSoon([&] {
            // The button is enabled by hand, so the test reaches the click handler whatever state
            // the dialog gave the button.
            EnableWindow(dialog.GetDlgItem(button), TRUE);
            SendMessageA(dialog.GetDlgItem(button), BM_CLICK, 0, 0);
        });
        // DoModal gives IDCANCEL for leaving as well as for cancelling. The close flag tells them
        // apart: 1 here, 0 after a plain cancel.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << button;
        EXPECT_EQ(dialog.GetCloseFlag(), 1) << button;
        // The close request may still be queued when the dialog has ended, so it is pumped for,
        // with a limit of two seconds.
        EXPECT_TRUE(PumpMessagesUntil([&] { return frame.m_nCloseRequests == 1; }, 2000)) << button;
    }
}

TEST(GameCloseDialog, AReviewTableClosesOnEitherButtonWithoutAsking) {
    for (UINT button : {static_cast<UINT>(IDC_FORCE_EXIT), static_cast<UINT>(IDC_REQUEST_EXIT)}) {
        CFrameWindow frame;
        CFakeLeaveTable table;
        // The other flags describe a counted player in the middle of a started hand. Setting them
        // too shows that review mode takes precedence over the rules for leaving a running game.
        table.m_state.m_bReviewMode = true;
        table.m_state.m_bInHand = true;
        table.m_state.m_bCountedPlayer = true;
        table.m_state.m_bGameStarted = true;
        table.m_canRequest = [] { return true; };
        CGameCloseDialog dialog(frame.GetHwnd());
        dialog.SetImageFolder(DialogImages());
        dialog.SetLeaveTable(&table);
        frame.RunSoon([&] { SendMessageA(dialog.GetDlgItem(button), BM_CLICK, 0, 0); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.GetCloseFlag(), 1);
        // The whole list is compared, so a Leave or an exit request beside the close would fail
        // the test as well.
        EXPECT_EQ(table.m_calls, (std::vector<std::string>{"WM_CLOSE"}));
        EXPECT_TRUE(PumpMessagesUntil([&] { return frame.m_nCloseRequests == 1; }, 2000));
    }
}

TEST(GameCloseDialog, TheCloseBoxCancelsAndEveryOtherPressOnlyDrags) {
    CFrameWindow frame;
    CFakeLeaveTable table;
    CGameCloseDialog dialog(frame.GetHwnd());
    dialog.SetImageFolder(DialogImages());
    dialog.SetLeaveTable(&table);
    bool openAfterDrag = false, draggedOutside = false, draggedInside = false;
    // Nothing in the script ends the dialog explicitly. That DoModal returns at all is the proof
    // that the second press hit the close box.
    frame.RunSoon([&] {
        const HWND hwnd = dialog.GetHwnd();
        // 5 from the right and 20 from the top: outside the box.
        draggedOutside = PressAndTakeDrag(hwnd, POINT{kBackgroundWidth - 5, 20});
        // Read between the two presses, to show that the first one left the dialog open.
        openAfterDrag = IsWindowVisible(hwnd) != FALSE;
        // With a width of 320 this is the point (295, 25), inside the box. The press both cancels
        // the dialog and posts the drag, and the window still exists at that moment because the
        // modal loop has not ended yet.
        draggedInside = PressAndTakeDrag(hwnd, POINT{kBackgroundWidth - 25, 25});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(draggedOutside);
    EXPECT_TRUE(openAfterDrag);
    EXPECT_TRUE(draggedInside) << "the press is handled as usual after the box";
    EXPECT_EQ(dialog.GetCloseFlag(), 0);
    EXPECT_TRUE(table.m_calls.empty());
}

TEST(GameCloseDialog, WithoutItsImageItKeepsTheTemplatesSize) {
    CFrameWindow frame;
    CGameCloseDialog dialog(frame.GetHwnd());
    dialog.SetImageFolder(MakeTestFolder("没有图片"));
    // 157 by 39 is the template's size in dialog units, not pixels.
    RECT client = {}, expected = {0, 0, 157, 39};
    frame.RunSoon([&] {
        client = dialog.GetClientRect();
        // Converts the units in place with the dialog's own font, so the expectation holds for any
        // font. With base units of 8 by 16 it would be 157 * 8 / 4 = 314 by 39 * 16 / 8 = 78
        // pixels.
        MapDialogRect(dialog.GetHwnd(), &expected);
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
    // A fixed lower limit, so that two sizes that are equal but collapsed cannot pass.
    EXPECT_GT(client.right, 100);
}

// The leave dialog's inner question as the table's notices ask it: only 同意 lets the user go.
TEST(LeaveQuestion, OnlyItsOkAgreesAndItsTimeOutKeepsTheUser) {
    CFrameWindow frame;
    CTableNotices notices(frame.GetHwnd());
    struct Case {
        const char* name;
        UINT button;  // 0: let it time out
        bool agreed;
    };
    const Case cases[] = {
        {"同意", IDOK, true}, {"不同意", IDCANCEL, false}, {"time-out", 0, false}};
    for (const Case& c : cases) {
        std::string shown;
        // The script runs after 100 ms, well inside the question's 600 ms, so the window is still
        // open when it is looked up.
        frame.RunSoon([&] {
            const HWND question = FindVisibleDialog();
            ASSERT_NE(question, nullptr) << c.name;
            char text[64] = {};
            GetWindowTextA(question, text, sizeof text);
            shown = text;
            // In the time-out case nothing is pressed and the question ends by its own timer.
            if (c.button != 0) SendMessageA(GetDlgItem(question, c.button), BM_CLICK, 0, 0);
        });
        // AskQuestion blocks and runs a loop in which the script fires, so shown has been filled
        // before the next line compares it.
        EXPECT_EQ(notices.AskQuestion("你想招惹众怒吗？", 600, DialogImages()), c.agreed) << c.name;
        EXPECT_EQ(shown, "你想招惹众怒吗？") << c.name;
    }
}

// The exit question over a real table: the session sends the answers, the fakes record them.
class ExitQuestionTest : public SessionTest {
protected:
    static constexpr uint32_t kRequesterId = 7;

    ExitQuestionTest()
        : m_parent(),
          m_notices(m_parent.GetHwnd()),
          m_leave(m_host, m_session.get()),
          m_questions(m_parent.GetHwnd(), m_notices, m_leave) {
        m_app.Add(kRequesterId, "rq_user", "rq_nick", kStatusPlaying, 3);
        m_notices.SetImageFolder(DialogImages());
        // The host's pointer can be set only here, because m_questions is constructed last and
        // needs m_leave, which in turn needs the host.
        m_host.m_pQuestions = &m_questions;
    }

    // The refuse flags of the 3032 frames sent so far.
    std::vector<int> Answers() const {
        std::vector<int> flags;
        for (const Bytes& frame : m_socket.m_sent) {
            // The message number is the big-endian word at the start of a frame. The body begins
            // at byte 32 and the refuse flag is the word at body offset 14, that is byte 46 of the
            // frame.
            if (LoadBE16(frame.data()) == kMsgExitAnswer)
                flags.push_back(LoadBE16(frame.data() + 32 + 14));
        }
        return flags;
    }
    // Goes straight to m_questions, past the session's request handling, so that a test can choose
    // its own time-out and notice mode.
    void Open(bool noticeOnly, int timeOutMs) {
        CExitQuestion question;
        question.m_nRequesterId = kRequesterId;
        question.m_bNoticeOnly = noticeOnly;
        question.m_nTimeOutMs = timeOutMs;
        question.m_sText = "rq_nick(rq_user)要退出,你同意吗?";
        m_questions.OpenExitQuestion(question);
    }
    HWND QuestionWindow() const {
        // The result is null when no question is open, and the handle stops being valid once the
        // question is replaced.
        return m_questions.GetOpenQuestion() ? m_questions.GetOpenQuestion()->GetHwnd() : nullptr;
    }

    struct CHost : ITableLeaveHost {
        bool IsCountedPlayer() override { return true; }
        bool IsDealing() override { return false; }
        // Passes the real CTableLeave's wish on to the real question windows, which closes the
        // circle from a received request to the answer.
        void OpenExitQuestion(const CExitQuestion& q) override {
            m_pQuestions->OpenExitQuestion(q);
        }
        void CloseExitQuestion() override { m_pQuestions->CloseExitQuestion(); }
        CExitQuestions* m_pQuestions = nullptr;
    } m_host;
    // The order of these members matters: each is built from those above it. Destruction runs the
    // other way, so the questions are gone before the window, notices and table they use.
    CFrameWindow m_parent;
    CTableNotices m_notices;
    CTableLeave m_leave;
    CExitQuestions m_questions;
};

TEST_F(ExitQuestionTest, EachEndAnswersExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(HWND)> end;
        int refuse;
    };
    const Case cases[] = {
        {"同意", [](HWND q) { SendMessageA(GetDlgItem(q, IDOK), BM_CLICK, 0, 0); }, 0},
        {"不同意", [](HWND q) { SendMessageA(GetDlgItem(q, IDCANCEL), BM_CLICK, 0, 0); }, 1},
        {"Esc", [](HWND q) { SendMessageA(q, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0); }, 1},
        {"time-out", [](HWND) { PumpMessagesUntil([] { return false; }, 600); }, 1},
    };
    for (const Case& c : cases) {
        // Answers reads everything recorded, so the list is emptied to leave this case's frames
        // alone.
        m_socket.m_sent.clear();
        // The time-out case pumps for 600 ms, twice this limit. The other cases end the question
        // long before it.
        Open(false, 300);
        const HWND question = QuestionWindow();
        ASSERT_NE(question, nullptr) << c.name;
        EXPECT_TRUE(IsWindowVisible(question)) << c.name;
        c.end(question);
        PumpPendingMessages();
        EXPECT_FALSE(IsWindowVisible(question)) << c.name;
        // A second end of the same question sends nothing more.
        SendMessageA(question, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
        // Waiting 400 ms outlasts the 300 ms time-out, so a timer that survived the first answer
        // would fire now and add a second frame.
        PumpMessagesUntil([] { return false; }, 400);
        EXPECT_EQ(Answers(), (std::vector<int>{c.refuse})) << c.name;
        // The expected length of 65 is the 32 byte header plus a 33 byte body. In the body the
        // sender's id is at offset 0 and the requester's at offset 8.
        const Bytes& frame = m_socket.m_sent.back();
        EXPECT_EQ(frame.size(), 65u);
        EXPECT_EQ(LoadBE32(frame.data() + 32), kMyId) << "my id first";
        EXPECT_EQ(LoadBE32(frame.data() + 32 + 8), kRequesterId) << c.name;
    }
}

TEST_F(ExitQuestionTest, AReplacedQuestionAndTheRefusalNoticeSendNothing) {
    Open(false, 10000);
    const HWND first = QuestionWindow();
    // Opening a second question discards the first without an answer, though it was still waiting.
    // The long time-outs keep a timer from interfering.
    Open(false, 10000);
    EXPECT_FALSE(IsWindow(first)) << "the first question is gone with its object";
    m_questions.CloseExitQuestion();
    EXPECT_TRUE(Answers().empty());

    // In notice mode neither button may produce an answer, because the notice tells the user
    // something and asks nothing.
    for (UINT button : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)}) {
        Open(true, 10000);
        SendMessageA(QuestionWindow(), WM_COMMAND, MAKEWPARAM(button, 0), 0);
    }
    // The third way for a notice to end: it runs out after 200 ms while the test pumps for 500.
    Open(true, 200);
    PumpMessagesUntil([] { return false; }, 500);
    EXPECT_TRUE(Answers().empty());
}

TEST_F(ExitQuestionTest, ARequestOpensTheQuestionWithTheShippedTimeOutCentredOnTheTable) {
    // Enters through the table's request handling, unlike Open, so the text and the time-out
    // checked below are the program's own.
    m_leave.OnExitRequest(kRequesterId);
    CExitTimerDialog* question = m_questions.GetOpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetTimeOut(), 4000);
    EXPECT_FALSE(question->IsNoticeMode());
    // The text is put together from the nickname and account name that the fixture registered for
    // this player.
    EXPECT_EQ(question->GetWindowText(), "rq_nick(rq_user)要退出,你同意吗?");
    const RECT on = ScreenRectOf(question->GetHwnd());
    const RECT table = ScreenRectOf(m_parent.GetHwnd());
    EXPECT_NEAR((on.left + on.right) / 2, (table.left + table.right) / 2, 2);

    const HWND hwnd = question->GetHwnd();
    const RECT placed = on;
    const RECT ok = Offset(Inset(ChildRectIn(hwnd, GetDlgItem(hwnd, IDOK)), 3), placed);
    const RECT off = Offset(Inset(ChildRectIn(hwnd, GetDlgItem(hwnd, IDCANCEL)), 3), placed);
    const RECT body = Offset(RECT{2, 2, 20, 10}, placed);
    const CScreenCapture screen =
        CScreenCapture::TakeWhen("exit_question", [&](const CScreenCapture& s) {
            return s.IsSolid(body, kBackground) && s.IsSolid(ok, kOkColour);
        });
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.IsSolid(body, kBackground));
    EXPECT_TRUE(screen.IsSolid(ok, kOkColour));
    EXPECT_TRUE(screen.IsSolid(off, kOffColour));
    // This replaces the open question by the refusal notice, so the pointer and handle taken above
    // must not be used any more. The lines below fetch the current question again.
    m_leave.ShowExitRequest(kRequesterId, true);
    EXPECT_TRUE(m_questions.GetOpenQuestion()->IsNoticeOnly());
    EXPECT_EQ(m_questions.GetOpenQuestion()->GetTimeOut(), 2000);
    EXPECT_TRUE(Answers().empty());
}

namespace {

// Writes the key's unnamed default value and creates the key if needed. The size is stored as
// given, so callers must count a string's terminator themselves, or leave it out on purpose.
void SetRawSoundValue(DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSoundSettingKey, 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, nullptr, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

std::string RawSoundValue(DWORD* type) {
    char buffer[64] = {};
    // One byte less than the buffer is offered, so the text is terminated by the zeroed last byte
    // even when the stored data is not.
    DWORD size = sizeof buffer - 1;
    // Any type is accepted and reported through type, so a test can check how the value was stored
    // as well as what it says.
    if (RegGetValueA(HKEY_CURRENT_USER, kSoundSettingKey, nullptr, RRF_RT_ANY, type, buffer,
                     &size) != ERROR_SUCCESS)
        return "<none>";
    return buffer;
}

// Toggles the sound switch with a click, as the user does.
void ClickSwitch(HWND dialog) {
    const HWND item = GetDlgItem(dialog, IDC_SOUND);
    // A press and a release at the same point inside the control make one click, and so one change
    // of the switch.
    SendMessageA(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(item, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

}  // namespace

TEST(SetDialog, TheSoundSwitchGoesToTheRegistryAndBack) {
    // Other tests store a setting in the same key. Deleting it gives the state of a first start,
    // whatever ran before.
    RegDeleteKeyA(HKEY_CURRENT_USER, kSoundSettingKey);
    EXPECT_EQ(ReadSoundSetting(), 1) << "a fresh prefix has no value: sound on";

    CFrameWindow table;
    CSetDialog dialog;
    dialog.SetImageFolder(DialogImages());
    dialog.ShowCentered(table.GetHwnd());
    const HWND hwnd = dialog.GetHwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(dialog.GetSoundFlag(), 1) << "without a driver the switch starts on";
    const RECT placed = ScreenRectOf(hwnd);
    EXPECT_NEAR((placed.left + placed.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    // The generated OK image is 8 by 8, so 50 by 20 is the button's own size and not that of the
    // picture.
    const RECT ok = ChildRectIn(hwnd, GetDlgItem(hwnd, IDOK));
    EXPECT_EQ(ok.right - ok.left, 50);
    EXPECT_EQ(ok.bottom - ok.top, 20);

    // The switch goes from 1 to 0 here, and OK then stores the text \"0\", which the raw read
    // below confirms together with its type.
    ClickSwitch(hwnd);
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "a modeless OK only hides";
    EXPECT_EQ(dialog.GetSoundFlag(), 0);
    DWORD type = 0;
    EXPECT_EQ(RawSoundValue(&type), "0");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(ReadSoundSetting(), 0) << "a later start reads what OK wrote";

    // Shown again: the switch as the user left it; Cancel stores nothing.
    dialog.ShowCentered(table.GetHwnd());
    // This click turns the switch back to 1. The stored value staying 0 shows that Cancel does not
    // write.
    ClickSwitch(hwnd);
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(ReadSoundSetting(), 0);
}

TEST(SetDialog, ADriversFlagStartsTheSwitchAndOkSetsItBack) {
    CLobbySettings settings;
    CPigVelmotImp driver(settings);
    driver.SetSoundFlag(0);
    CFrameWindow table;
    CSetDialog dialog;
    dialog.SetImageFolder(DialogImages());
    // The driver is set before the dialog is shown, since the switch takes its starting state from
    // it.
    dialog.SetTableDriver(&driver);
    dialog.ShowCentered(table.GetHwnd());
    EXPECT_EQ(dialog.GetSoundFlag(), 0);
    ClickSwitch(dialog.GetHwnd());
    SendMessageA(dialog.GetHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The click has turned 0 into 1, and OK has to reach both places: the running table's driver
    // and the registry.
    EXPECT_EQ(driver.GetSoundFlag(), 1);
    EXPECT_EQ(ReadSoundSetting(), 1);
}

TEST(SetDialog, TheSetupRunIsModalCentredOnTheMainWindowAndStoresOnOk) {
    RegDeleteKeyA(HKEY_CURRENT_USER, kSoundSettingKey);
    CFrameWindow frame;
    CLobbySettings settings;
    CPigVelmotImp driver(settings);
    driver.SetSoundFlag(1);
    RECT placed = {};
    bool okFaceSized = false;
    // RunSetupSettings creates its dialog itself and blocks, so the script has to find the window
    // through the thread's dialogs.
    frame.RunSoon([&] {
        const HWND dialog = FindVisibleDialog();
        ASSERT_NE(dialog, nullptr);
        placed = ScreenRectOf(dialog);
        const RECT ok = ChildRectIn(dialog, GetDlgItem(dialog, IDOK));
        okFaceSized = ok.right - ok.left == 50 && ok.bottom - ok.top == 20;
        ClickSwitch(dialog);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // No parent is passed. The dialog has to centre itself on the registered main window, which
    // the checks compare with the centre of the screen.
    EXPECT_EQ(RunSetupSettings(&driver), IDOK);
    EXPECT_NEAR((placed.left + placed.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((placed.top + placed.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_TRUE(okFaceSized);
    EXPECT_EQ(driver.GetSoundFlag(), 0);
    EXPECT_EQ(ReadSoundSetting(), 0);
}

// The pair: what the settings dialog's OK stores is what the game manager of the next table
// reads, both ways, over a value the manager read before.
TEST(SetDialog, WhatOkStoresTheNextManagerReads) {
    RegDeleteKeyA(HKEY_CURRENT_USER, kSoundSettingKey);
    CFrameWindow table;
    CSetDialog dialog;
    dialog.SetImageFolder(DialogImages());
    // Each round flips the switch once, so with the key deleted the expected values are 0, 1 and
    // 0. Both directions are covered, and each is written over the value of the round before.
    int expected = 1;
    for (int round = 0; round < 3; ++round) {
        dialog.ShowCentered(table.GetHwnd());
        ASSERT_NE(dialog.GetHwnd(), nullptr);
        ClickSwitch(dialog.GetHwnd());
        SendMessageA(dialog.GetHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        expected = 1 - expected;
        ASSERT_EQ(dialog.GetSoundFlag(), expected);
        // A new manager for each round has no earlier value in memory, so what it reports comes
        // from the registry.
        CGameManager manager;
        manager.ReadSoundSetting();
        EXPECT_EQ(manager.GetSound(), expected) << "round " << round;
    }
    // A value the dialog could not have written: the manager follows the same rule.
    SetRawSoundValue(REG_SZ, "abc", 4);
    CGameManager reader;
    reader.ReadSoundSetting();
    EXPECT_EQ(reader.GetSound(), 0);
    SetRawSoundValue(REG_DWORD, "\0\0\0\0", 4);
    // The same manager reads again after having got 0. The result of 1 shows that a value of the
    // wrong type switches the sound on and does not leave the old setting in place.
    reader.ReadSoundSetting();
    EXPECT_EQ(reader.GetSound(), 1);
}

TEST(SoundSetting, ValuesTheReaderCannotUseGiveSoundOn) {
    // This number and the long text below both consist of zeros. If the reader used them the
    // result would be 0, so the expected 1 can come only from its default.
    const DWORD number = 0;
    const std::string tooLong(40, '0');
    // The size column decides two cases: \"0\" with 2 bytes includes the terminator, with 1 byte
    // it does not, and both must read as 0. Text without a number, such as \"abc\", also counts as
    // 0 and not as unusable.
    const struct {
        const char* name;
        DWORD type;
        const void* data;
        DWORD size;
        int flag;
    } cases[] = {
        {"abc", REG_SZ, "abc", 4, 0},
        {"0", REG_SZ, "0", 2, 0},
        {"1", REG_SZ, "1", 2, 1},
        {"a DWORD", REG_DWORD, &number, sizeof number, 1},
        {"too long", REG_SZ, tooLong.c_str(), static_cast<DWORD>(tooLong.size() + 1), 1},
        {"unterminated", REG_SZ, "0", 1, 0},
    };
    for (const auto& c : cases) {
        SetRawSoundValue(c.type, c.data, c.size);
        EXPECT_EQ(ReadSoundSetting(), c.flag) << c.name;
    }
    // With the key gone the reader falls back to 1. The write that follows must therefore create
    // the key as well as the value.
    RegDeleteKeyA(HKEY_CURRENT_USER, kSoundSettingKey);
    EXPECT_EQ(ReadSoundSetting(), 1) << "a missing key";
    EXPECT_TRUE(WriteSoundSetting(0)) << "the writer creates the key";
    EXPECT_EQ(ReadSoundSetting(), 0);
}

namespace {

// The join question's notify window: records each acceptance and, while handling it, lets time
// pass beyond the question's time-out.
class CJoinNotifyWindow : public CWindow {
public:
    // The window is created without WS_VISIBLE, as it is there to receive the message and not to
    // be seen.
    CJoinNotifyWindow() { Create(nullptr, RECT{0, 0, 50, 50}, "通知", WS_POPUP); }
    std::vector<int32_t> m_accepted;
    std::function<void()> m_duringReport;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_JOINTEAM_AGREE) return CWindow::WindowProc(message, wParam, lParam);
        // The number given to the dialog's constructor comes back in wParam, which is how the test
        // recognises which question was accepted.
        m_accepted.push_back(static_cast<int32_t>(wParam));
        // The callback runs inside the message handler, so the dialog is still in the middle of
        // its report while the callback pumps messages.
        if (m_duringReport) m_duringReport();
        return 0;
    }
};

}  // namespace

TEST(JoinTeamTimerDialog, OkReportsOnceAndTheTimeOutCannotEndItDuringTheReport) {
    CJoinNotifyWindow notify;
    CJoinTeamTimerDialog question(77, notify.GetHwnd());
    question.SetImageFolder(DialogImages());
    // 200 ms is shorter than the 500 ms spent in the report, so the time-out falls due while the
    // acceptance is being handled.
    question.SetTimeOut(200);
    question.SetText("某某邀请你加入队伍，是否同意？");
    question.ShowButtons();
    question.ShowModeless(nullptr);
    ASSERT_NE(question.GetHwnd(), nullptr);
    bool answeringDuringReport = false;
    notify.m_duringReport = [&] {
        // Copied during the report, because the state at that moment can no longer be observed
        // once the click has returned.
        answeringDuringReport = question.IsAnswering();
        PumpMessagesUntil([] { return false; }, 500);  // the lobby's handler takes its time
    };
    // The click is sent, so the whole report, with its 500 ms of pumping, has finished before the
    // next line runs.
    SendMessageA(question.GetDlgItem(IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(notify.m_accepted, (std::vector<int32_t>{77}));
    EXPECT_TRUE(answeringDuringReport);
    EXPECT_TRUE(question.IsAccepted()) << "the time-out did not turn it into a refusal";
    EXPECT_FALSE(question.IsCancelled());
    // Pumps past the time-out once more, to catch a timer that was held back during the report and
    // would end or report the question afterwards.
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(notify.m_accepted.size(), 1u);
}

TEST(JoinTeamTimerDialog, TheTimeOutAndCancelReportNothing) {
    // One notify window serves both rounds, so the single check after the loop covers the time-out
    // and the cancel button alike.
    CJoinNotifyWindow notify;
    for (bool timeOut : {true, false}) {
        CJoinTeamTimerDialog question(5, notify.GetHwnd());
        question.SetImageFolder(DialogImages());
        question.SetTimeOut(200);
        question.ShowButtons();
        question.ShowModeless(nullptr);
        if (timeOut)
            PumpMessagesUntil([] { return false; }, 500);
        else
            SendMessageA(question.GetDlgItem(IDCANCEL), BM_CLICK, 0, 0);
        // Both ways of ending leave the same state: the question counts as cancelled and its
        // window is hidden, while the object can still be queried.
        EXPECT_TRUE(question.IsCancelled()) << timeOut;
        EXPECT_FALSE(IsWindowVisible(question.GetHwnd())) << timeOut;
    }
    EXPECT_TRUE(notify.m_accepted.empty());
}

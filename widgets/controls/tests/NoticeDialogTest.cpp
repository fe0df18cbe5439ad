// The notice dialogs under Wine, driven by messages: answers of a question, time-outs, layouts,
// the counter's repaint, modeless showing, painting (solid areas only) and the message dialog.
#include "MessageDialog.h"
#include "NoticeDialogIds.h"
#include "NoticeLayout.h"
#include "TimerDialog.h"
#include "WidgetTesting.h"
#include "WinTesting.h"

#include "Gdi.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// These tests run the timer and message dialogs modally and modeless and check answers, geometry
// and pixels. DoModal returns only when the dialog has ended, so a probe class runs a script from
// inside, after initialisation or after a timer, and stores what it sees in locals that are
// checked afterwards. Modeless dialogs need the test to pump messages before their timers and
// posted input take effect. Expected positions come from the layout functions, fed with a text
// width measured in the dialog or derived from its window width.
const char kQuestion[] = "某某邀请你加入队伍，是否同意？";

// A timer dialog that runs the test's script at the end of its initialisation and can be
// looked into while it runs.
class CProbedTimerDialog : public CTimerDialog {
public:
    using CTimerDialog::CTimerDialog;
    // May stay empty. It runs after the base class has initialised the dialog, so the buttons
    // exist and the layout is done.
    std::function<void(CProbedTimerDialog&)> m_afterInit;
    // Gets every timer of the dialog, including the dialog's own, so a script has to filter on the
    // id first.
    std::function<void(CProbedTimerDialog&, UINT_PTR)> m_afterTimer;
    // Lets a test jump to a high count without waiting that many seconds.
    void SetElapsed(int16_t elapsed) { m_nElapsed = elapsed; }
    int TextWidth() const { return MeasureTextWidth(); }
    SIZE Measure(const std::string& text) const { return MeasureWithDialogFont(text); }

protected:
    BOOL OnInitDialog() override {
        const BOOL result = CTimerDialog::OnInitDialog();
        if (m_afterInit) m_afterInit(*this);
        // The base result has to be passed on, since it tells Windows whether to set the default
        // focus itself.
        return result;
    }
    void OnTimer(UINT_PTR id) override {
        // The base class goes first, so the script sees the new count and the repaint that the
        // tick has just asked for.
        CTimerDialog::OnTimer(id);
        if (m_afterTimer) m_afterTimer(*this, id);
    }
};

// Has to run before the dialog is shown, because time-out, text and mode are used when the window
// is laid out.
void Prepare(CTimerDialog& dialog, bool question, int timeOut) {
    dialog.SetTimeOut(timeOut);
    // A COLORREF keeps red in its lowest byte, so the middle colour is RGB(0x82, 0xBF, 0xFC).
    dialog.SetColors(RGB(255, 255, 255), 0xFCBF82, RGB(255, 255, 255));
    dialog.SetImageFolder(SkinFolder());
    dialog.SetText(kQuestion);
    if (question)
        dialog.ShowButtons();
    else
        dialog.HideButtons();
}

RECT ChildRectIn(HWND parent, HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    // Converts from screen to the parent's client coordinates, treating the RECT as two points.
    // With the client origin at (300, 200), a child at (320, 260, 370, 280) becomes (20, 60, 70,
    // 80).
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Posts the keys instead of sending them, because dialog keys such as Enter and Esc are translated
// in the message loop, which a sent message bypasses. The last argument of the key-up holds a
// repeat count of one plus the bits for "was down" and "is being released".
void PostKey(HWND window, WPARAM key) {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

TEST(TimerDialog, QuestionAnswersGiveTheirResultAndFlags) {
    CRecordingMainWindow main;
    struct SCase {
        const char* name;
        std::function<void(CProbedTimerDialog&)> answer;  // nothing: the time-out runs out
        INT_PTR result;
        bool accepted, cancelled;
    };
    const SCase cases[] = {
        {"同意 clicked",
         [](CProbedTimerDialog& d) { PostMessageA(d.GetDlgItem(IDOK), BM_CLICK, 0, 0); }, IDOK,
         true, false},
        {"不同意 clicked",
         [](CProbedTimerDialog& d) { PostMessageA(d.GetDlgItem(IDCANCEL), BM_CLICK, 0, 0); },
         IDCANCEL, false, true},
        // 不同意 is the default button: Enter refuses.
        {"Enter",
         [](CProbedTimerDialog& d) {
             // Goes to whichever window has the focus, as a real key would.
             PostKey(GetFocus(), VK_RETURN);
             (void)d;
         },
         IDCANCEL, false, true},
        {"Esc",
         [](CProbedTimerDialog& d) {
             PostKey(GetFocus(), VK_ESCAPE);
             (void)d;
         },
         IDCANCEL, false, true},
        {"time-out", nullptr, IDCANCEL, false, false},
        {"Close", [](CProbedTimerDialog& d) { d.Close(); }, IDCANCEL, false, false},
    };
    for (const SCase& c : cases) {
        CProbedTimerDialog dialog;
        // With a scripted answer the time-out is long enough not to interfere; without one, 300 ms
        // ends the dialog.
        Prepare(dialog, true, c.answer ? 5000 : 300);
        dialog.m_afterInit = c.answer;
        // Refusal, time-out and Close all return IDCANCEL, so only the two flags checked below
        // tell them apart.
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        EXPECT_EQ(dialog.IsAccepted() != FALSE, c.accepted) << c.name;
        EXPECT_EQ(dialog.IsCancelled() != FALSE, c.cancelled) << c.name;
        EXPECT_EQ(dialog.GetHwnd(), nullptr) << c.name;
    }
}

TEST(TimerDialog, ModalQuestionIsLaidOutForItsTextAndCentredOnItsOwner) {
    CRecordingMainWindow main;
    CProbedTimerDialog dialog;
    Prepare(dialog, true, 5000);
    int textWidth = 0;
    RECT window = {}, ok = {}, cancel = {};
    LRESULT defaultId = 0;
    HWND focus = nullptr;
    // Measuring waits for a timer, because its message is handled in the modal loop, after the
    // dialog has been shown and given its focus.
    dialog.m_afterInit = [&](CProbedTimerDialog& d) { d.SetTimer(1, 10); };
    dialog.m_afterTimer = [&](CProbedTimerDialog& d, UINT_PTR id) {
        if (id != 1) return;
        // A timer repeats until it is killed, and one measurement is enough.
        d.KillTimer(1);
        textWidth = d.TextWidth();
        GetWindowRect(d.GetHwnd(), &window);
        ok = ChildRectIn(d.GetHwnd(), d.GetDlgItem(IDOK));
        cancel = ChildRectIn(d.GetHwnd(), d.GetDlgItem(IDCANCEL));
        defaultId = SendMessageA(d.GetHwnd(), DM_GETDEFID, 0, 0);
        focus = GetFocus();
        // Reduces the focus to a yes or no while the buttons still exist: it stays non-null only
        // if 不同意 has it.
        focus = focus == d.GetDlgItem(IDCANCEL) ? focus : nullptr;
        d.Close();
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // The third argument is false for a modal dialog; the modeless test passes true and gets its
    // buttons at y 50 instead of 60.
    const STimerDialogLayout layout = LayoutTimerDialog(textWidth, true, false);
    ASSERT_GT(textWidth, 100);  // a wide text: buttons at y 60
    // The window is 50 wider than its text, so a text of 168 gives 218. The later tests use this
    // backwards to get the text width.
    EXPECT_EQ(window.right - window.left, textWidth + 50);
    EXPECT_EQ(window.bottom - window.top, 85);
    EXPECT_EQ(ok.left, layout.okButton.x);
    EXPECT_EQ(ok.top, 60);
    EXPECT_EQ(cancel.left, layout.cancelButton.x);
    EXPECT_EQ(ok.right - ok.left, 50);
    EXPECT_EQ(cancel.bottom - cancel.top, 20);
    // The low word of the DM_GETDEFID answer is the id; the high word only says that there is one.
    EXPECT_EQ(LOWORD(defaultId), IDCANCEL);
    EXPECT_NE(focus, nullptr);
    // Centred on the main window (800 x 600 at (100, 100)).
    EXPECT_NEAR((window.left + window.right) / 2, 500, 1);
    // 100 + 600 / 2 = 400, and 100 + 800 / 2 = 500 across. The tolerance of 1 absorbs the halving
    // of odd sizes.
    EXPECT_NEAR((window.top + window.bottom) / 2, 400, 1);
}

TEST(TimerDialog, ModalNoticeHasNoButtonsAndClosesByItself) {
    CProbedTimerDialog dialog;
    // 300 ms run out before the first one-second tick.
    Prepare(dialog, false, 300);
    RECT window = {};
    bool buttonsHidden = false;
    dialog.m_afterInit = [&](CProbedTimerDialog& d) {
        // Taken during initialisation, because the window no longer exists once DoModal has
        // returned.
        GetWindowRect(d.GetHwnd(), &window);
        buttonsHidden =
            !IsWindowVisible(d.GetDlgItem(IDOK)) && !IsWindowVisible(d.GetDlgItem(IDCANCEL));
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.IsAccepted());
    EXPECT_FALSE(dialog.IsCancelled());
    EXPECT_EQ(window.bottom - window.top, 60);
    EXPECT_TRUE(buttonsHidden);
}

TEST(TimerDialog, CounterTicksEverySecondAndRepaintsOnlyItsExtent) {
    CProbedTimerDialog dialog;
    Prepare(dialog, false, 10000);
    std::vector<RECT> repaints;
    std::vector<int16_t> counts;
    SIZE wideCounter = {};
    dialog.m_afterInit = [&](CProbedTimerDialog& d) {
        EXPECT_EQ(d.GetElapsed(), 0);
        // Clears the repaint left over from creation, so that the update rectangle after the first
        // tick is the counter's alone.
        ValidateRect(d.GetHwnd(), nullptr);
    };
    dialog.m_afterTimer = [&](CProbedTimerDialog& d, UINT_PTR id) {
        if (id != TIMER_DLG_TICK) return;
        RECT update = {};
        // FALSE keeps the query from erasing the background as a side effect.
        GetUpdateRect(d.GetHwnd(), &update, FALSE);
        repaints.push_back(update);
        counts.push_back(d.GetElapsed());
        ValidateRect(d.GetHwnd(), nullptr);
        // The next tick counts from 99 to 100, which makes the counter wider than its usual
        // rectangle.
        if (counts.size() == 1) d.SetElapsed(99);  // the next count has three digits
        if (counts.size() == 2) {
            // Measured here because it needs the dialog's font, which is only at hand while the
            // dialog runs.
            wideCounter = d.Measure("[100]");
            d.Close();
        }
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(counts, (std::vector<int16_t>{1, 100}));
    // A short counter repaints the fixed rectangle (4, 25) to (30, 50).
    EXPECT_EQ(repaints[0].left, 4);
    EXPECT_EQ(repaints[0].top, 25);
    EXPECT_EQ(repaints[0].right, 30);
    EXPECT_EQ(repaints[0].bottom, 50);
    // The counter's text starts at x 6, so the fixed right edge of 30 leaves it 24 pixels. A wider
    // one moves the edge to 6 plus its width: 32 pixels would give 38.
    EXPECT_GT(wideCounter.cx, 24);  // "[100]" does not fit the old rectangle
    EXPECT_EQ(repaints[1].right, 6 + wideCounter.cx);
}

TEST(TimerDialog, ModelessNoticeIsTopmostOnTheScreenAndHidesItselfAtItsTimeOut) {
    CRecordingMainWindow main;
    CTimerDialog notice;
    Prepare(notice, false, 400);
    notice.SetText("连接服务器，请稍候..");
    notice.ShowModeless(nullptr);
    const HWND hwnd = notice.GetHwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The notice was given no parent, yet the main window owns it.
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), main.GetHwnd());
    RECT window = {};
    GetWindowRect(hwnd, &window);
    const int width = window.right - window.left;
    EXPECT_EQ(window.bottom - window.top, 60);
    // Takes the text width, not the window width, hence the 50 subtracted here.
    const SNoticePoint place =
        PlaceOnScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), width - 50, 60);
    EXPECT_EQ(window.left, place.x);
    EXPECT_EQ(window.top, place.y);

    // The time-out arrives as a timer message, so a modeless notice hides only while messages are
    // being pumped.
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(hwnd); }));
    EXPECT_TRUE(IsWindow(hwnd));  // hidden, not destroyed
    EXPECT_FALSE(notice.IsAccepted());
    EXPECT_FALSE(notice.IsCancelled());
}

TEST(TimerDialog, ModelessQuestionCentresOnAWindowWithButtonsAtFifty) {
    CRecordingMainWindow main;
    CTimerDialog question;
    Prepare(question, true, 10000);
    question.ShowModeless(main.GetHwnd());
    const HWND hwnd = question.GetHwnd();
    ASSERT_NE(hwnd, nullptr);
    RECT window = {};
    GetWindowRect(hwnd, &window);
    const int textWidth = window.right - window.left - 50;
    // The main window's size and position, the same 800 x 600 at (100, 100) as in the modal test.
    const SNoticePoint place = PlaceOnWindow(800, 600, SNoticePoint{100, 100}, textWidth, 85);
    EXPECT_EQ(window.left, place.x);
    EXPECT_EQ(window.top, place.y);
    const STimerDialogLayout layout = LayoutTimerDialog(textWidth, true, true);
    const RECT ok = ChildRectIn(hwnd, question.GetDlgItem(IDOK));
    const RECT cancel = ChildRectIn(hwnd, question.GetDlgItem(IDCANCEL));
    EXPECT_EQ(ok.left, layout.okButton.x);
    EXPECT_EQ(ok.top, 50);
    EXPECT_EQ(cancel.left, layout.cancelButton.x);
    EXPECT_EQ(cancel.top, 50);

    // Esc through the program's message loop cancels and hides it.
    PostKey(question.GetDlgItem(IDCANCEL), VK_ESCAPE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(hwnd); }));
    EXPECT_TRUE(question.IsCancelled());
}

TEST(TimerDialog, PaintsBackgroundTextAndImageButtons) {
    CTimerDialog question;
    Prepare(question, true, 10000);
    question.ShowModeless(nullptr);
    const HWND hwnd = question.GetHwnd();
    ASSERT_NE(hwnd, nullptr);
    const CCapture capture(hwnd);
    const int width = capture.Width();
    EXPECT_TRUE(capture.IsSolid(RECT{0, 0, width, 20}, kBackgroundColour));
    // The GBK text is drawn where it belongs (its pixels are not sampled one by one).
    const SIZE text = {width - 50, 12};
    // Asks for more than a quarter of the text's width in differing pixels, for example over 42
    // for a width of 168, so a stray dot does not pass for text.
    EXPECT_GT(capture.CountOtherThan(RECT{30, 25, 30 + text.cx, 25 + text.cy}, kBackgroundColour),
              text.cx / 4);
    EXPECT_TRUE(capture.IsSolid(RECT{0, 25, 6, 45}, kBackgroundColour));  // no counter yet
    // The two buttons use different image files, so the colours also show that they were not
    // swapped.
    EXPECT_TRUE(CCapture(question.GetDlgItem(IDOK)).IsSolid(RECT{0, 0, 50, 20}, kOkColour));
    EXPECT_TRUE(CCapture(question.GetDlgItem(IDCANCEL)).IsSolid(RECT{0, 0, 50, 20}, kOffColour));
    question.Close();
}

TEST(TimerDialog, CloseBeforeShowingOnlyClearsTheFlagsAndBitmapsStayTheCallers) {
    const CBitmap firstOwner(CreateBitmap(2, 2, 1, 32, nullptr));
    const CBitmap secondOwner(CreateBitmap(2, 2, 1, 32, nullptr));
    // Plain copies of the handles. The owners live to the end of the test, longer than the dialog
    // in the inner scope.
    const HBITMAP first = firstOwner.Get();
    const HBITMAP second = secondOwner.Get();
    {
        CTimerDialog dialog;
        dialog.SetBkBitmap(first);
        dialog.SetBkBitmap(second);
        // The second SetBkBitmap does not replace the bitmap that was set first.
        EXPECT_EQ(dialog.GetBkBitmap(), first);
        dialog.Close();
        EXPECT_EQ(dialog.GetHwnd(), nullptr);
        EXPECT_FALSE(dialog.IsAccepted());
        EXPECT_FALSE(dialog.IsCancelled());
        // A Close before there is a window does not use the object up; it can still be shown.
        Prepare(dialog, false, 10000);
        dialog.ShowModeless(nullptr);
        EXPECT_NE(dialog.GetHwnd(), nullptr);
    }
    // The dialog is gone by now, and both handles must still name bitmaps because it does not own
    // them.
    EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BITMAP));
}

TEST(TimerDialog, PressOnTheBodyDragsTheDialog) {
    CTimerDialog dialog;
    Prepare(dialog, false, 10000);
    dialog.ShowModeless(nullptr);
    // Empties the queue first, so that the message found below comes from the press.
    PumpPendingMessages();
    SendMessageA(dialog.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    MSG msg = {};
    ASSERT_TRUE(
        PeekMessageA(&msg, dialog.GetHwnd(), WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(msg.lParam, MAKELPARAM(10, 5));
}

TEST(TimerDialog, ModalQuestionsNestedInOneAnotherEndWhenTheOuterOneIsDestroyed) {
    CRecordingMainWindow main;
    CProbedTimerDialog outer;
    Prepare(outer, true, 10000);
    INT_PTR innerResult = 0;
    // Start as true, so the checks for false pass only if the inner dialog really ended and its
    // flags were read.
    bool innerAccepted = true, innerCancelled = true;
    outer.m_afterInit = [&](CProbedTimerDialog& d) { d.SetTimer(1, 10); };
    outer.m_afterTimer = [&](CProbedTimerDialog& d, UINT_PTR id) {
        if (id != 1) return;
        // Has to come before the inner DoModal, whose loop also dispatches the outer dialog's
        // timers and would otherwise start another inner question.
        d.KillTimer(1);
        // The outer dialog is the parent of the inner one, so destroying it takes the inner window
        // along and both modal loops have to end.
        CProbedTimerDialog inner(d.GetHwnd());
        Prepare(inner, true, 10000);
        // While the inner question runs, the main window's timer destroys the outer one.
        const HWND outerWindow = d.GetHwnd();
        // The inner modal loop dispatches messages for all windows of the thread, so the main
        // window's timer fires although the main window is disabled.
        main.m_onTimer = [&main, outerWindow](UINT_PTR) {
            main.KillTimer(5);
            ::DestroyWindow(outerWindow);
        };
        main.SetTimer(5, 20);
        innerResult = inner.DoModal();
        innerAccepted = inner.IsAccepted();
        innerCancelled = inner.IsCancelled();
    };
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_FALSE(outer.IsAccepted());
    EXPECT_FALSE(outer.IsCancelled());
    // Being destroyed counts as no answer: the result is IDCANCEL with both flags clear.
    EXPECT_EQ(innerResult, IDCANCEL);
    EXPECT_FALSE(innerAccepted);
    EXPECT_FALSE(innerCancelled);
    // Each modal run disables its owner, so this checks that the main window is usable again after
    // both were torn down from outside.
    EXPECT_TRUE(IsWindowEnabled(main.GetHwnd()));
}

TEST(MessageDialog, ShownModelessBelowTheMiddleAndHiddenByOk) {
    CRecordingMainWindow main;
    CMessageDialog message(main.GetHwnd());
    message.SetImageFolder(SkinFolder());
    message.SetColors(RGB(255, 255, 255), 0xFCBF82, RGB(255, 255, 255));
    message.SetText("对方已离开");
    // FALSE asks that OK should not close the main window, for this showing only.
    message.ShowMessage(nullptr, FALSE);
    const HWND hwnd = message.GetHwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    RECT window = {};
    GetWindowRect(hwnd, &window);
    const int textWidth = window.right - window.left - 50;
    // The last two arguments are the size of the button, 50 x 20.
    const SMessageDialogLayout layout = LayoutMessageDialog(
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), textWidth, 50, 20);
    EXPECT_EQ(window.left, layout.dialog.left);
    EXPECT_EQ(window.top, layout.dialog.top);
    EXPECT_EQ(window.bottom - window.top, 85);
    const RECT ok = ChildRectIn(hwnd, message.GetDlgItem(IDOK));
    // The window is 50 wider than the text and the button is 50 wide, so centring it leaves half
    // the text width on each side: a text of 60 gives a window of 110 and a button from 30 to 80.
    EXPECT_EQ(ok.left, textWidth / 2);
    EXPECT_EQ(ok.top, 53);
    EXPECT_EQ(ok.right - ok.left, 50);
    EXPECT_EQ(LOWORD(SendMessageA(hwnd, DM_GETDEFID, 0, 0)), IDOK);

    const CCapture capture(hwnd);
    EXPECT_TRUE(capture.IsSolid(RECT{0, 0, capture.Width(), 20}, kBackgroundColour));
    EXPECT_GT(capture.CountOtherThan(RECT{30, 25, 30 + textWidth, 37}, kBackgroundColour), 0);
    EXPECT_TRUE(CCapture(message.GetDlgItem(IDOK)).IsSolid(RECT{0, 0, 50, 20}, kOkColour));

    PostMessageA(message.GetDlgItem(IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(hwnd); }));
    // A close request would arrive as a message, so the queue is emptied before the count is
    // trusted to be 0.
    PumpPendingMessages();
    EXPECT_EQ(main.m_closeRequests, 0);
    EXPECT_TRUE(message.GetCloseMainOnOk());  // back to true

    // The same window shows the next message; Esc hides it too.
    message.SetText("下一条消息");
    message.ShowMessage(nullptr, FALSE);
    // The window is created once and reused for later messages.
    EXPECT_EQ(message.GetHwnd(), hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    PostKey(message.GetDlgItem(IDOK), VK_ESCAPE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(hwnd); }));
    EXPECT_EQ(main.m_closeRequests, 0);

    // A later modal run of the same object closes the main window on OK (the flag is true).
    struct CModal : CMessageDialog {
        using CMessageDialog::CMessageDialog;
        BOOL OnInitDialog() override {
            const BOOL result = CMessageDialog::OnInitDialog();
            // Initialisation also runs for the modeless showing, where this click would hide the
            // message too early, so it is posted in a modal run only.
            if (IsModal()) PostMessageA(GetDlgItem(IDOK), BM_CLICK, 0, 0);
            return result;
        }
    };
    CModal modal(main.GetHwnd());
    modal.SetImageFolder(SkinFolder());
    modal.SetText("对方已离开");
    modal.ShowMessage(nullptr, FALSE);
    PostMessageA(modal.GetDlgItem(IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(modal.GetHwnd()); }));
    EXPECT_EQ(main.m_closeRequests, 0);
    // ShowMessage's FALSE no longer applies after that OK, so this run closes the main window.
    EXPECT_EQ(modal.DoModal(), IDOK);
    // The request reaches the main window through the message queue, after DoModal has already
    // returned IDOK.
    EXPECT_TRUE(PumpMessagesUntil([&] { return main.m_closeRequests == 1; }));
}

TEST(MessageDialog, ModalRunWithoutShowMessageClosesTheMainWindowOnOk) {
    CRecordingMainWindow main;
    struct CModal : CMessageDialog {
        using CMessageDialog::CMessageDialog;
        BOOL OnInitDialog() override {
            const BOOL result = CMessageDialog::OnInitDialog();
            // Posted during initialisation and handled once the modal loop runs, where Enter
            // presses the OK button.
            PostKey(GetDlgItem(IDOK), VK_RETURN);
            return result;
        }
    };
    CModal dialog;
    dialog.SetImageFolder(SkinFolder());
    dialog.SetText("组件版本不符,请重新下载游戏");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(PumpMessagesUntil([&] { return main.m_closeRequests == 1; }));
}

TEST(MessageDialog, ModalRunWithTheCloseMainFlagClearOnlyEndsTheDialog) {
    CRecordingMainWindow main;
    struct CModal : CMessageDialog {
        using CMessageDialog::CMessageDialog;
        BOOL OnInitDialog() override {
            const BOOL result = CMessageDialog::OnInitDialog();
            PostKey(GetDlgItem(IDOK), VK_RETURN);
            return result;
        }
    };
    CModal dialog;
    dialog.SetImageFolder(SkinFolder());
    dialog.SetText("网络故障,重连服务器");
    EXPECT_EQ(dialog.DoModalMessage(FALSE), IDOK);
    // Gives a close request the chance to arrive, so that the 0 below means that none was made.
    PumpPendingMessages();
    EXPECT_EQ(main.m_closeRequests, 0);
    EXPECT_TRUE(dialog.GetCloseMainOnOk());  // back to the default
    // With the flag set, OK of the modal run closes the main window.
    EXPECT_EQ(dialog.DoModalMessage(TRUE), IDOK);
    // The count of exactly 1 also confirms that the first run added nothing.
    EXPECT_TRUE(PumpMessagesUntil([&] { return main.m_closeRequests == 1; }));
}

TEST(MessageDialog, OkWithoutAMainWindowClosesNothing) {
    struct CModal : CMessageDialog {
        using CMessageDialog::CMessageDialog;
        BOOL OnInitDialog() override {
            const BOOL result = CMessageDialog::OnInitDialog();
            // Reports the click straight to the dialog as WM_COMMAND, without going through the
            // button.
            PostMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return result;
        }
    };
    CModal dialog;
    dialog.SetText("提示");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    MSG msg = {};
    // With -1 as the window, PeekMessageA returns only messages that belong to no window. A
    // WM_CLOSE posted to a null handle would end up there, so finding none shows that OK did not
    // post one.
    EXPECT_FALSE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

}  // namespace

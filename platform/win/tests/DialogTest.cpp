// Dialogs from templates: modal runs in nested loops, ending, centring, the owner rule,
// modeless dialogs in the program's loop, and windows that go while a loop runs.
#include "Dialog.h"
#include "MessageLoop.h"
#include "Module.h"
#include "TestDialogIds.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A test dialog whose initialisation and timers run what the test gives it.
class CScriptedDialog : public CDialog {
public:
    explicit CScriptedDialog(HWND parent = nullptr) : CDialog(IDD_TEST_PLAIN, parent) {}
    // Runs inside OnInitDialog after the base class has done its part, so the window and its
    // controls exist by then. Left empty, it is skipped.
    std::function<void(CScriptedDialog&)> m_onInit;
    std::function<void(CScriptedDialog&, UINT_PTR)> m_onTimer;
    RECT m_rectAfterInit = {};
    using CDialog::GetHwnd;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_onInit) m_onInit(*this);
        return TRUE;
    }
    // The base class is not called, and the id is passed on so that a handler can tell its timers
    // apart. Ticks that arrive while m_onTimer is empty are dropped.
    void OnTimer(UINT_PTR id) override {
        if (m_onTimer) m_onTimer(*this, id);
    }
};

// A visible top-level window standing for the program's main window.
class CMainWindow : public CWindow {
public:
    CMainWindow() {
        Create(nullptr, RECT{100, 100, 700, 500}, "主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // From here on a dialog without a parent finds this window as its owner.
        SetMainWindow(m_hWnd);
    }
    // Takes the registration back before the window goes, so no later test meets a stale main
    // window; the owner rule test starts by expecting none.
    ~CMainWindow() override { SetMainWindow(nullptr); }
};

// The keys are posted, not sent, so they pass through the running message loop, which is where
// Enter and Escape are turned into dialog commands.
void PostKey(HWND window, WPARAM key) {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 mark a key that was down and is now released; the low word is the repeat
    // count of 1.
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

TEST(Dialog, ModalRunReturnsTheEndResultAndDestroysTheWindow) {
    CMainWindow main;
    CScriptedDialog dialog;
    HWND seen = nullptr;
    HWND owner = nullptr;
    dialog.m_onInit = [&](CScriptedDialog& self) {
        seen = self.GetHwnd();
        // The owner has to be asked for while the window lives: after DoModal the handle is dead.
        owner = GetWindow(seen, GW_OWNER);
        // Posted, so the click waits in the queue until the modal loop fetches it. The run
        // therefore ends from inside the loop and not during initialisation.
        PostMessageA(seen, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(dialog.GetHwnd(), nullptr);
    EXPECT_EQ(owner, main.GetHwnd());  // no parent: the main window (it has no popups)
    EXPECT_TRUE(IsWindowEnabled(main.GetHwnd()));
}

TEST(Dialog, EnterAndEscapeWorkInsideTheModalLoop) {
    struct SCase {
        WPARAM key;
        INT_PTR expected;
    };
    for (const SCase& c : {SCase{VK_RETURN, IDOK}, SCase{VK_ESCAPE, IDCANCEL}}) {
        CScriptedDialog dialog;
        dialog.m_onInit = [&](CScriptedDialog& self) {
            // The key goes to the edit control, as it would with the focus there, so the loop has
            // to recognise a message for a child as one for the dialog.
            PostKey(self.GetDlgItem(IDC_TEST_EDIT), c.key);
        };
        EXPECT_EQ(dialog.DoModal(), c.expected) << "key " << c.key;
    }
}

TEST(Dialog, OwnerIsDisabledDuringTheRunAndTheDialogCentredOnIt) {
    CMainWindow main;
    CScriptedDialog dialog(main.GetHwnd());
    bool ownerDisabled = false;
    RECT dialogRect = {};
    // The checks wait for a timer tick, which arrives only once the loop runs. During
    // initialisation it would be too early to judge the owner's state or the final position.
    dialog.m_onInit = [&](CScriptedDialog& self) { self.SetTimer(1, 10); };
    dialog.m_onTimer = [&](CScriptedDialog& self, UINT_PTR) {
        self.KillTimer(1);
        ownerDisabled = !IsWindowEnabled(main.GetHwnd());
        GetWindowRect(self.GetHwnd(), &dialogRect);
        // 42 belongs to no button, so getting it back shows that DoModal hands on the value given
        // to EndDialog unchanged.
        self.EndDialog(42);
    };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(main.GetHwnd()));
    RECT mainRect = {};
    GetWindowRect(main.GetHwnd(), &mainRect);
    // Halving whole pixels may lose one. A dialog 301 wide over a centre of 400 may start at 249
    // or 250: (249 + 550) / 2 gives 399, (250 + 551) / 2 gives 400.
    EXPECT_NEAR((dialogRect.left + dialogRect.right) / 2, (mainRect.left + mainRect.right) / 2, 1);
    EXPECT_NEAR((dialogRect.top + dialogRect.bottom) / 2, (mainRect.top + mainRect.bottom) / 2, 1);
}

TEST(Dialog, DialogThatMovedItselfWhileInitialisingIsNotCentred) {
    CMainWindow main;
    CScriptedDialog dialog(main.GetHwnd());
    RECT dialogRect = {};
    dialog.m_onInit = [&](CScriptedDialog& self) {
        // SWP_NOSIZE makes the two zeros for the size ignored. The point (3, 5) is far from where
        // centring on the owner would put the dialog, so a later centring would show.
        SetWindowPos(self.GetHwnd(), nullptr, 3, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        self.SetTimer(1, 10);
    };
    dialog.m_onTimer = [&](CScriptedDialog& self, UINT_PTR) {
        self.KillTimer(1);
        GetWindowRect(self.GetHwnd(), &dialogRect);
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialogRect.left, 3);
    EXPECT_EQ(dialogRect.top, 5);
}

TEST(Dialog, OwnerRuleTakesTheTopLevelWindowOrTheMainWindowsLastActivePopup) {
    EXPECT_EQ(GetSafeOwner(nullptr), nullptr);  // no main window yet
    CMainWindow main;
    CWindow child;
    ASSERT_TRUE(child.Create(main.GetHwnd(), RECT{0, 0, 50, 50}, "", WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(GetSafeOwner(child.GetHwnd()), main.GetHwnd());
    // With no popup open, GetLastActivePopup returns the window it was given, which is why this
    // line and the next can both hold.
    EXPECT_EQ(GetSafeOwner(nullptr), GetLastActivePopup(main.GetHwnd()));
    EXPECT_EQ(GetSafeOwner(nullptr), main.GetHwnd());
}

// The calls nest as outer DoModal, timer 1, inner DoModal, timer 2, DestroyWindow. Both loops then
// have to unwind in turn, and as nobody called EndDialog, both report IDCANCEL.
TEST(Dialog, NestedModalLoopsEndWhenTheOuterDialogIsDestroyedMidLoop) {
    CMainWindow main;
    CScriptedDialog outer;
    INT_PTR innerResult = 0;
    HWND outerWindow = nullptr, innerWindow = nullptr;
    outer.m_onInit = [&](CScriptedDialog& self) {
        outerWindow = self.GetHwnd();
        self.SetTimer(1, 10);
    };
    // The inner run, started from the outer dialog's timer, destroys the outer window.
    outer.m_onTimer = [&](CScriptedDialog& self, UINT_PTR) {
        // Stopped before the inner run starts: the inner loop would deliver timer 1 as well, and
        // each tick would open another nested dialog.
        self.KillTimer(1);
        CScriptedDialog nested(self.GetHwnd());
        nested.m_onInit = [&](CScriptedDialog& n) {
            innerWindow = n.GetHwnd();
            n.SetTimer(2, 10);
        };
        nested.m_onTimer = [&](CScriptedDialog& n, UINT_PTR) {
            n.KillTimer(2);
            ::DestroyWindow(outerWindow);  // the owner goes: so does the inner dialog
        };
        innerResult = nested.DoModal();
    };
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(innerResult, IDCANCEL);
    EXPECT_FALSE(IsWindow(outerWindow));
    EXPECT_FALSE(IsWindow(innerWindow));
    EXPECT_EQ(outer.GetHwnd(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main.GetHwnd()));
}

// State of the next test outside the dialog object, which goes while its own handler runs.
CScriptedDialog* g_doomedDialog = nullptr;
INT_PTR g_nestedResult = 0;

TEST(Dialog, ModalRunOfAnObjectDeletedMidLoopTouchesNothing) {
    CMainWindow main;
    g_doomedDialog = new CScriptedDialog;
    g_nestedResult = 0;
    g_doomedDialog->m_onInit = [](CScriptedDialog& self) { self.SetTimer(1, 10); };
    // The lambda captures nothing because it is stored in the dialog itself: deleting the dialog
    // destroys m_onTimer while this handler is still on the stack. After the inner run self is
    // dangling too, so the result goes to a global.
    g_doomedDialog->m_onTimer = [](CScriptedDialog& self, UINT_PTR) {
        self.KillTimer(1);
        CScriptedDialog nested(self.GetHwnd());
        nested.m_onInit = [](CScriptedDialog& n) { n.SetTimer(2, 10); };
        nested.m_onTimer = [](CScriptedDialog& n, UINT_PTR) {
            n.KillTimer(2);
            delete g_doomedDialog;  // the outer object and its window go during the inner loop
            g_doomedDialog = nullptr;
        };
        g_nestedResult = nested.DoModal();
        // The outer object is gone here: nothing of it is touched any more.
    };
    // The object is deleted before this call returns, so DoModal cannot rely on its members for
    // the result or for enabling the main window again.
    EXPECT_EQ(g_doomedDialog->DoModal(), IDCANCEL);
    EXPECT_EQ(g_doomedDialog, nullptr);
    EXPECT_EQ(g_nestedResult, IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(main.GetHwnd()));
}

TEST(Dialog, ModalLoopEndsWhenItsOwnerGoes) {
    CWindow owner;
    ASSERT_TRUE(owner.Create(nullptr, RECT{0, 0, 300, 200}, "", WS_POPUP | WS_VISIBLE));
    CScriptedDialog dialog(owner.GetHwnd());
    dialog.m_onInit = [&](CScriptedDialog& self) { self.SetTimer(1, 10); };
    dialog.m_onTimer = [&](CScriptedDialog& self, UINT_PTR) {
        self.KillTimer(1);
        // Destroying an owner destroys the windows it owns, so the dialog's window goes while its
        // own timer handler is running.
        owner.DestroyWindow();
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(owner.GetHwnd(), nullptr);
}

TEST(Dialog, QuitDuringAModalRunReachesTheOuterLoop) {
    CScriptedDialog dialog;
    dialog.m_onInit = [&](CScriptedDialog&) { PostQuitMessage(7); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    MSG msg = {};
    // The modal loop ends on the quit message, yet the message must be back in the queue with its
    // code. PM_REMOVE also keeps it from ending the loops of later tests.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST(Dialog, ModelessDialogIsHiddenWhenItEndsAndHearsEscapeThroughTheMessageLoop) {
    CScriptedDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    EXPECT_FALSE(dialog.IsModal());
    ShowWindow(dialog.GetHwnd(), SW_SHOW);
    SetFocus(dialog.GetDlgItem(IDC_TEST_EDIT));
    PostKey(dialog.GetDlgItem(IDC_TEST_EDIT), VK_ESCAPE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(dialog.GetHwnd()); }));
    EXPECT_TRUE(IsWindow(dialog.GetHwnd()));  // hidden, not destroyed

    // Shown again, Enter goes to the default button.
    ShowWindow(dialog.GetHwnd(), SW_SHOW);
    PostKey(dialog.GetDlgItem(IDC_TEST_EDIT), VK_RETURN);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(dialog.GetHwnd()); }));
    // Copied first, because the object gives up its handle when the window is destroyed.
    const HWND hwnd = dialog.GetHwnd();
    dialog.DestroyWindow();
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(Dialog, ProgramMessageLoopEndsOnQuitWithItsCode) {
    // Posted before the loop starts: the request waits in the thread's queue, so RunMessageLoop
    // returns without any window existing.
    PostQuitMessage(3);
    EXPECT_EQ(RunMessageLoop(), 3);
}

}  // namespace

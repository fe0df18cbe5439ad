// The window layer's binding, typed hooks, reflection and lifetimes, driven by messages.
#include "BufferedView.h"
#include "Gdi.h"
#include "Module.h"
#include "Window.h"
#include "ScreenCapture.h"
#include "WinTesting.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the window classes against real windows: binding between handle and object, typed hooks,
// object lifetimes, messages reflected to controls, and buffered painting. Small subclasses record
// what reaches them, and the tests compare those records or captured pixels with what is expected.
// Most messages are sent with SendMessageA, which returns after the handler has run, so the
// expectations can follow at once; the timer test has to pump the queue instead. The event list
// lives in the test and not in the window, so it can still be read after the window object has
// deleted itself.
const RECT kPopupRect = {10, 10, 210, 110};

// Logs its hooks into a list that it does not own; with no list set, Record does nothing. The
// three flags make a click or the final message destroy the window or delete the object, so
// objects that use the deleting flags must come from new.
class CRecordingWindow : public CWindow {
public:
    std::vector<std::string>* m_events = nullptr;
    bool m_deleteOnFinal = false;
    bool m_destroyOnClick = false;
    bool m_deleteOnClick = false;

protected:
    int OnCreate(CREATESTRUCTA* create) override {
        Record("create");
        return CWindow::OnCreate(create);
    }
    void OnSize(UINT, int cx, int cy) override {
        Record("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnTimer(UINT_PTR id) override {
        Record("timer " + std::to_string(id));
        // Stops the timer at its first tick, so that a slow test run cannot add a second "timer
        // 77" to the expected list.
        KillTimer(id);
    }
    void OnLButtonDown(UINT keys, POINT point) override {
        Record("down " + std::to_string(point.x) + "," + std::to_string(point.y) +
               ((keys & MK_LBUTTON) ? " left" : ""));
        if (m_destroyOnClick) {
            DestroyWindow();
            // Reads a member after the window is gone, which works because OnFinalMessage, and
            // with it a possible delete, comes after this handler has returned.
            Record(m_hWnd == nullptr ? "handler goes on unbound" : "handler goes on bound");
        }
        if (m_deleteOnClick) {
            // The list's address is copied first because no member may be read once the object is
            // deleted.
            auto* events = m_events;
            delete this;
            events->push_back("deleted in handler");
        }
    }
    void OnDestroy() override {
        Record("destroy");
        CWindow::OnDestroy();
    }
    void OnFinalMessage(HWND) override {
        Record("final");
        // Has to be the last thing done here, as the object no longer exists afterwards.
        if (m_deleteOnFinal) delete this;
    }

private:
    void Record(const std::string& event) {
        if (m_events != nullptr) m_events->push_back(event);
    }
};

TEST(Window, OwnWindowIsBoundAndRoutesTypedHooks) {
    std::vector<std::string> events;
    CRecordingWindow window;
    window.m_events = &events;
    ASSERT_TRUE(window.Create(nullptr, kPopupRect, "窗口", WS_POPUP));
    const HWND hwnd = window.GetHwnd();
    EXPECT_EQ(CWindow::FromHandle(hwnd), &window);
    EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE)),
              GetModuleInstance());
    EXPECT_EQ(window.GetWindowText(), "窗口");

    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    // Delivers the message without resizing the window, so the log gets "size 30x40" while the
    // real client area stays 200 x 100.
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 40));
    window.SetTimer(77, 10);
    // events is not empty here, because creation has already logged to it, so back() is valid.
    ASSERT_TRUE(PumpMessagesUntil([&] { return events.back() == "timer 77"; }));

    EXPECT_EQ(events, (std::vector<std::string>{"create", "size 200x100", "down 3,4 left",
                                                "size 30x40", "timer 77"}));
}

TEST(Window, ObjectGoingDestroysItsOwnWindow) {
    HWND hwnd = nullptr;
    {
        CRecordingWindow window;
        ASSERT_TRUE(window.Create(nullptr, kPopupRect, "", WS_POPUP));
        // The handle is kept outside the block since the object can no longer be asked for it
        // after its destructor ran.
        hwnd = window.GetHwnd();
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(Window, WindowDestroyedInItsOwnHandlerIsFinishedAfterTheHandler) {
    std::vector<std::string> events;
    auto* window = new CRecordingWindow;
    window->m_events = &events;
    window->m_destroyOnClick = true;
    window->m_deleteOnFinal = true;
    ASSERT_TRUE(window->Create(nullptr, kPopupRect, "", WS_POPUP));
    const HWND hwnd = window->GetHwnd();
    // Drops the entries made during creation, so the comparison below starts with the click.
    events.clear();

    // The object deletes itself during this call, so window must not be used below; just the
    // copied handle and the list are.
    SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));

    EXPECT_FALSE(IsWindow(hwnd));
    // The final call (which deletes the object) waits until the click handler is done with it.
    EXPECT_EQ(events, (std::vector<std::string>{"down 1,1", "destroy", "handler goes on unbound",
                                                "final"}));
}

TEST(Window, ObjectDeletedInItsOwnHandlerIsNotTouchedAfterwards) {
    std::vector<std::string> events;
    auto* window = new CRecordingWindow;
    window->m_events = &events;
    window->m_deleteOnClick = true;
    ASSERT_TRUE(window->Create(nullptr, kPopupRect, "", WS_POPUP));
    const HWND hwnd = window->GetHwnd();

    SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);

    EXPECT_FALSE(IsWindow(hwnd));
    // This entry is pushed after the delete, so any hook still logging for the destroyed window
    // would have put another entry behind it.
    EXPECT_EQ(events.back(), "deleted in handler");
    EXPECT_EQ(CWindow::FromHandle(hwnd), nullptr);
}

// A control taken over by an object: owner-draw, commands and notifications of its parent are
// reflected to it.
class CReflectedButton : public CWindow {
public:
    int m_drawCount = 0;
    // BN_CLICKED is 0, so a start value of 0 would let the check pass without any command having
    // arrived.
    UINT m_lastCommand = 0xFFFF;
    UINT m_lastNotify = 0;
    bool m_measured = false;

protected:
    bool DrawItem(const DRAWITEMSTRUCT& item) override {
        ++m_drawCount;
        CBrush red(CreateSolidBrush(RGB(255, 0, 0)));
        FillRect(item.hDC, &item.rcItem, red.Get());
        return true;
    }
    bool MeasureItem(MEASUREITEMSTRUCT& item) override {
        item.itemHeight = 33;
        m_measured = true;
        return true;
    }
    bool OnReflectedCommand(UINT code) override {
        m_lastCommand = code;
        return true;
    }
    // The 5 is an arbitrary answer that the test looks for as the return value of the WM_NOTIFY it
    // sends to the parent.
    bool OnReflectedNotify(NMHDR* header, LRESULT* result) override {
        m_lastNotify = header->code;
        *result = 5;
        return true;
    }
    // Writes the same field as OnReflectedNotify, so m_lastNotify shows the code whichever of the
    // two hooks was called.
    bool OnNotify(NMHDR* header, LRESULT*) override {
        m_lastNotify = header->code;
        return true;
    }
};

// Collects the ids of commands that reach the parent's own hook; a command reflected to a bound
// control is expected not to appear here.
class CCommandParent : public CWindow {
public:
    std::vector<UINT> m_commands;

protected:
    bool OnCommand(UINT id, UINT, HWND) override {
        m_commands.push_back(id);
        return true;
    }
};

HWND CreateButton(HWND parent, UINT id, DWORD style) {
    // For a child window the menu parameter carries the control id, widened to pointer size before
    // the cast.
    return CreateWindowExA(0, "BUTTON", "按钮", WS_CHILD | WS_VISIBLE | style, 0, 0, 60, 20, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleInstance(),
                           nullptr);
}

TEST(Window, ParentMessagesAreReflectedToTheControlTheyConcern) {
    CCommandParent parent;
    ASSERT_TRUE(parent.Create(nullptr, kPopupRect, "", WS_POPUP | WS_VISIBLE));
    const HWND bound = CreateButton(parent.GetHwnd(), 11, BS_OWNERDRAW);
    const HWND plain = CreateButton(parent.GetHwnd(), 12, BS_PUSHBUTTON);
    CReflectedButton button;
    ASSERT_TRUE(button.SubclassWindow(bound));
    // The temporary must be refused and must leave the first binding intact, as the checks that
    // follow still depend on button.
    EXPECT_FALSE(CReflectedButton().SubclassWindow(bound));  // one object per window

    // Owner draw: the button's own painting asks its parent, which hands the request back.
    CCapture capture(bound);
    EXPECT_GE(button.m_drawCount, 1);
    EXPECT_TRUE(capture.IsSolid(RECT{0, 0, 60, 20}, RGB(255, 0, 0)));

    // BM_CLICK makes a button send BN_CLICKED to its parent, so both clicks start out on the same
    // route and differ only in whether an object is bound to the button.
    SendMessageA(bound, BM_CLICK, 0, 0);
    SendMessageA(plain, BM_CLICK, 0, 0);
    EXPECT_EQ(button.m_lastCommand, static_cast<UINT>(BN_CLICKED));
    EXPECT_EQ(parent.m_commands, std::vector<UINT>{12});  // only the unbound button's click

    NMHDR header = {bound, 11, NM_CLICK};
    EXPECT_EQ(SendMessageA(parent.GetHwnd(), WM_NOTIFY, 11, reinterpret_cast<LPARAM>(&header)), 5);
    EXPECT_EQ(button.m_lastNotify, static_cast<UINT>(NM_CLICK));

    // A tooltip's text request for the whole button, sent to the owner, reaches the button.
    NMTTDISPINFOA request = {};
    // With TTF_IDISHWND, idFrom holds a window handle and not an id. hwndFrom is null, so idFrom
    // is what leads to the button.
    request.hdr = {nullptr, reinterpret_cast<UINT_PTR>(bound), TTN_NEEDTEXTA};
    request.uFlags = TTF_IDISHWND;
    SendMessageA(parent.GetHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(button.m_lastNotify, static_cast<UINT>(TTN_NEEDTEXTA));

    // The height starts at 0, so the 33 found afterwards can only have come from MeasureItem. The
    // control is named by its id, 11, as this structure has no window handle.
    MEASUREITEMSTRUCT measure = {ODT_BUTTON, 11, 0, 0, 0, 0};
    SendMessageA(parent.GetHwnd(), WM_MEASUREITEM, 11, reinterpret_cast<LPARAM>(&measure));
    EXPECT_TRUE(button.m_measured);
    EXPECT_EQ(measure.itemHeight, 33u);
}

TEST(Window, SubclassedWindowGetsItsOwnProcedureBack) {
    CCommandParent parent;
    ASSERT_TRUE(parent.Create(nullptr, kPopupRect, "", WS_POPUP));
    const HWND control = CreateButton(parent.GetHwnd(), 21, BS_PUSHBUTTON);
    const LONG_PTR original = GetWindowLongPtrA(control, GWLP_WNDPROC);
    {
        CReflectedButton button;
        ASSERT_TRUE(button.SubclassDlgItem(21, parent.GetHwnd()));
        EXPECT_NE(GetWindowLongPtrA(control, GWLP_WNDPROC), original);
        EXPECT_EQ(button.UnsubclassWindow(), control);
        EXPECT_EQ(GetWindowLongPtrA(control, GWLP_WNDPROC), original);
        // Bound once more so that the end of the block tests the destructor's release, after the
        // explicit UnsubclassWindow above.
        ASSERT_TRUE(button.SubclassWindow(control));
    }
    // The object went; the control stays, with its own procedure.
    EXPECT_TRUE(IsWindow(control));
    EXPECT_EQ(GetWindowLongPtrA(control, GWLP_WNDPROC), original);
    EXPECT_EQ(CWindow::FromHandle(control), nullptr);
    // With no object bound any more, the click has to arrive in the parent's own OnCommand.
    SendMessageA(control, BM_CLICK, 0, 0);
    EXPECT_EQ(parent.m_commands, std::vector<UINT>{21});
}

class CTwoColourView : public CBufferedView {
protected:
    void DoPaint(HDC dc, const RECT& client) override {
        CBrush blue(CreateSolidBrush(RGB(0, 0, 255)));
        CBrush green(CreateSolidBrush(RGB(0, 255, 0)));
        RECT left = client, right = client;
        // Both halves share this edge: a width of 200 splits at 100, and an odd width leaves the
        // extra column to the green half.
        left.right = client.right / 2;
        right.left = left.right;
        FillRect(dc, &left, blue.Get());
        FillRect(dc, &right, green.Get());
    }
};

TEST(BufferedView, PrintClientPaintsWhatDoPaintDrawsAndEraseDoesNothing) {
    CTwoColourView view;
    ASSERT_TRUE(view.Create(nullptr, kPopupRect, "", WS_POPUP | WS_VISIBLE));
    // Leaves out PRF_ERASEBKGND, so the colours must come from painting and not from an erased
    // background.
    CCapture capture(view.GetHwnd(), PRF_CLIENT);
    EXPECT_TRUE(capture.IsSolid(RECT{0, 0, 100, 100}, RGB(0, 0, 255)));
    EXPECT_TRUE(capture.IsSolid(RECT{100, 0, 200, 100}, RGB(0, 255, 0)));

    CClientDC dc(view.GetHwnd());
    // A non-zero answer tells Windows that the background needs no further erasing.
    EXPECT_EQ(SendMessageA(view.GetHwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0),
              1);
}

TEST(BufferedView, WhatItPaintsReachesTheXDisplay) {
    CTwoColourView view;
    // Topmost, so that ordinary windows on the display do not cover the pixels being checked.
    ASSERT_TRUE(
        view.Create(nullptr, RECT{40, 30, 240, 130}, "", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST));
    UpdateWindow(view.GetHwnd());
    // Screen coordinates, 4 pixels inside each half: the window spans x 40 to 240 with its colour
    // change at 140, so blue is checked from 44 to 136 and green from 144 to 236.
    const RECT blue = {44, 34, 136, 126}, green = {144, 34, 236, 126};
    auto shown = [&](const CScreenCapture& screen) {
        return screen.IsSolid(blue, RGB(0, 0, 255)) && screen.IsSolid(green, RGB(0, 255, 0));
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("win_layer_buffered_view", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    EXPECT_TRUE(shown(screen)) << screen.PngPath();
    // A popup without a border has its client area at the window's own corner, so the capture is
    // laid at (40, 30) on the screen picture.
    EXPECT_EQ(screen.CountDifferences(CCapture(view.GetHwnd(), PRF_CLIENT), 40, 30), 0)
        << screen.PngPath();
    // Beside the window the display shows something else.
    EXPECT_NE(screen.Pixel(38, 80), RGB(0, 0, 255)) << screen.PngPath();
}

}  // namespace

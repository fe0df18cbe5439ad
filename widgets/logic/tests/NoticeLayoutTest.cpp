// The notice dialogs' arithmetic: sizes, button places, placements, the counter and answers.
#include "NoticeLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(NoticeLayout, TimerDialogSizeAndButtonsFollowTheTextWidth) {
    struct SCase {
        int textWidth;
        bool question;
        bool modeless;
        STimerDialogLayout expected;
    };
    const SCase cases[] = {
        {100, false, false, {150, 60, false, {0, 0}, {0, 0}}},  // notice: no buttons
        {100, false, true, {150, 60, false, {0, 0}, {0, 0}}},
        {100, true, false, {150, 85, true, {10, 50}, {90, 50}}},  // D = 150
        {100, true, true, {150, 85, true, {10, 50}, {90, 50}}},
        {101, true, false, {151, 85, true, {0, 60}, {100, 60}}},  // D = 151
        {101, true, true, {151, 85, true, {0, 50}, {100, 50}}},   // modeless: y is 50
        {250, true, false, {300, 85, true, {75, 60}, {175, 60}}},
        {103, true, false, {153, 85, true, {1, 60}, {101, 60}}},  // (153 - 150) / 2 drops .5
        {0, true, false, {50, 85, true, {10, 50}, {-10, 50}}},    // empty text
    };
    for (const SCase& c : cases) {
        const STimerDialogLayout got = LayoutTimerDialog(c.textWidth, c.question, c.modeless);
        SCOPED_TRACE(testing::Message() << "width " << c.textWidth << " question " << c.question
                                        << " modeless " << c.modeless);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.showButtons, c.expected.showButtons);
        if (!c.question) continue;
        EXPECT_EQ(got.okButton.x, c.expected.okButton.x);
        EXPECT_EQ(got.okButton.y, c.expected.okButton.y);
        EXPECT_EQ(got.cancelButton.x, c.expected.cancelButton.x);
        EXPECT_EQ(got.cancelButton.y, c.expected.cancelButton.y);
    }
}

TEST(NoticeLayout, WidthIsTakenAsSixteenBitsForTheButtonPlaces) {
    // 32768 + 50 pixels wraps to a negative 16-bit width: the narrow layout is used.
    const STimerDialogLayout got = LayoutTimerDialog(32768, true, false);
    EXPECT_EQ(got.width, 32818);
    EXPECT_EQ(got.okButton.x, 10);
    EXPECT_EQ(got.cancelButton.x, static_cast<int16_t>(32818) - 60);
}

TEST(NoticeLayout, ModelessPlacementCentresOnAWindowOrTheScreen) {
    // Client 400 x 300 of a window whose rectangle starts at (20, 30); text 100, height 85.
    SNoticePoint p = PlaceOnWindow(400, 300, SNoticePoint{20, 30}, 100, 85);
    EXPECT_EQ(p.x, 20 + (400 - 150) / 2);
    EXPECT_EQ(p.y, 30 + (300 - 85) / 2);
    p = PlaceOnScreen(1280, 1024, 101, 60);
    EXPECT_EQ(p.x, (1280 - 151) / 2);
    EXPECT_EQ(p.y, (1024 - 60) / 2);
    p = PlaceOnWindow(100, 50, SNoticePoint{0, 0}, 200, 85);  // larger than the window
    EXPECT_EQ(p.x, -75);
    EXPECT_EQ(p.y, -17);  // (50 - 85) / 2 truncates towards zero
}

TEST(NoticeLayout, MessageDialogSitsBelowTheMiddleWithItsButtonAtTheBottomCentre) {
    // First initialisation: the button still has its template size (45 x 23 pixels, say).
    SMessageDialogLayout got = LayoutMessageDialog(1280, 1024, 200, 45, 23);
    EXPECT_EQ(got.dialog.left, (1280 - 250) / 2);
    EXPECT_EQ(got.dialog.top, (1024 - 85) / 2 + 85);
    EXPECT_EQ(got.dialog.right - got.dialog.left, 250);
    EXPECT_EQ(got.dialog.bottom - got.dialog.top, 85);
    EXPECT_EQ(got.okButton.x, (250 - 45) / 2);
    EXPECT_EQ(got.okButton.y, 73 - 23);
    // Later showings: the button is 50 x 20, so it ends at (W / 2, 53).
    got = LayoutMessageDialog(1280, 1024, 200, 50, 20);
    EXPECT_EQ(got.okButton.x, 100);
    EXPECT_EQ(got.okButton.y, 53);
}

TEST(NoticeLayout, CounterShowsFromTheFirstTickAndRepaintsItsWholeExtent) {
    EXPECT_EQ(FormatCounter(0), "");
    EXPECT_EQ(FormatCounter(-3), "");
    EXPECT_EQ(FormatCounter(1), "[1]");
    EXPECT_EQ(FormatCounter(150), "[150]");

    struct SCase {
        int width, height;
        SNoticeRect expected;
    };
    const SCase cases[] = {
        {14, 12, {4, 25, 30, 50}},  // "[1]": the counter's usual place
        {24, 12, {4, 25, 30, 50}},  // exactly up to 30
        {31, 12, {4, 25, 37, 50}},  // "[100]" is wider: all of it is repainted
        {31, 30, {4, 25, 37, 55}},  // and so is a taller font
    };
    for (const SCase& c : cases) {
        const SNoticeRect r = CounterInvalidRect(c.width, c.height);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right) << c.width;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.height;
    }
}

TEST(NoticeLayout, AnswerFlagsTellOkCancelTimeOutAndCloseApart) {
    struct SCase {
        const char* name;
        void (*end)(CNoticeAnswer&);
        bool accepted, cancelled;
    };
    const SCase cases[] = {
        {"ok", [](CNoticeAnswer& a) { a.OnOk(); }, true, false},
        {"cancel", [](CNoticeAnswer& a) { a.OnCancel(); }, false, true},
        {"time-out", [](CNoticeAnswer& a) { a.OnTimeOut(); }, false, false},
        {"close", [](CNoticeAnswer& a) { a.OnClose(); }, false, false},
        {"close after ok",
         [](CNoticeAnswer& a) {
             a.OnOk();
             a.OnClose();
         },
         false, false},
    };
    for (const SCase& c : cases) {
        CNoticeAnswer answer;
        c.end(answer);
        EXPECT_EQ(answer.IsAccepted(), c.accepted) << c.name;
        EXPECT_EQ(answer.IsCancelled(), c.cancelled) << c.name;
    }
}

}  // namespace

// CTimerDialog: layout, the time-out and counter timers, the answers and the modeless showing.
#include "TimerDialog.h"

#include "Module.h"
#include "NoticeDialogIds.h"

// Runs a question or notice that closes itself, counting seconds on screen meanwhile. Two timers
// drive it: the tick advances m_nElapsed and repaints the counter, and the time-out ends the
// dialog. OK, cancel, Close and the time-out each report to m_answer, which tells them apart
// although the last three end with the same IDCANCEL. In notice mode the button items are not
// attached as image buttons.
CTimerDialog::CTimerDialog(HWND parent) : CNoticeDialog(IDD_TIMERDIALOG, parent) {}

CTimerDialog::~CTimerDialog() {
    if (m_hWnd != nullptr) KillDialogTimers();
}

void CTimerDialog::KillDialogTimers() {
    KillTimer(TIMER_DLG_TIMEOUT);
    KillTimer(TIMER_DLG_TICK);
}

void CTimerDialog::AttachButtons(bool show) {
    struct SButton {
        CImageButton& button;
        UINT id;
        const char* image;
    };
    for (const SButton& b :
         {SButton{m_okButton, IDOK, "ok.png"}, SButton{m_cancelButton, IDCANCEL, "off.png"}}) {
        // OnInitDialog and ShowModeless both come here, so a button attached on an earlier call is
        // passed over.
        if (b.button.GetHwnd() != nullptr) continue;
        if (!b.button.SubclassDlgItem(b.id, m_hWnd)) continue;
        const std::string image = ImagePath(b.image);
        b.button.SetImages(image.c_str(), image.c_str());
        if (show) ::ShowWindow(b.button.GetHwnd(), SW_SHOW);
    }
}

void CTimerDialog::HideButtonItems() {
    ::ShowWindow(GetDlgItem(IDOK), SW_HIDE);
    ::ShowWindow(GetDlgItem(IDCANCEL), SW_HIDE);
}

void CTimerDialog::ShowAndPlaceButtons(const STimerDialogLayout& layout) {
    const HWND ok = GetDlgItem(IDOK);
    const HWND cancel = GetDlgItem(IDCANCEL);
    ::ShowWindow(ok, SW_SHOW);
    ::ShowWindow(cancel, SW_SHOW);
    SetWindowPos(ok, nullptr, layout.okButton.x, layout.okButton.y, kNoticeButtonWidth,
                 kNoticeButtonHeight, SWP_NOZORDER);
    SetWindowPos(cancel, nullptr, layout.cancelButton.x, layout.cancelButton.y, kNoticeButtonWidth,
                 kNoticeButtonHeight, SWP_NOZORDER);
    // 不同意 is the default button: Enter refuses.
    SetDefaultButton(IDCANCEL);
    SetFocus(cancel);
}

BOOL CTimerDialog::OnInitDialog() {
    CNoticeDialog::OnInitDialog();
    if (!m_bNoticeMode) AttachButtons(true);
    const STimerDialogLayout layout = LayoutTimerDialog(MeasureTextWidth(), !m_bNoticeMode, false);
    if (!layout.showButtons) HideButtonItems();
    SetWindowPos(m_hWnd, nullptr, 0, 0, layout.width, layout.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (layout.showButtons) ShowAndPlaceButtons(layout);
    m_nElapsed = 0;
    // A negative time-out becomes 0; cast directly to UINT, -1 would turn into 4294967295.
    SetTimer(TIMER_DLG_TIMEOUT, static_cast<UINT>(m_nTimeOut > 0 ? m_nTimeOut : 0));
    SetTimer(TIMER_DLG_TICK, 1000);
    return FALSE;  // the focus is set
}

void CTimerDialog::ShowModeless(HWND centreOn) {
    if (m_hWnd == nullptr && !CreateModeless(GetMainWindow())) return;
    // A reused window still holds its last count, so it starts again from 0.
    m_nElapsed = 0;
    if (!m_bNoticeMode) AttachButtons(false);
    const int textWidth = MeasureTextWidth();
    const STimerDialogLayout layout = LayoutTimerDialog(textWidth, !m_bNoticeMode, true);
    SNoticePoint place;
    if (centreOn != nullptr) {
        RECT client = {}, window = {};
        ::GetClientRect(centreOn, &client);
        // The size comes from the client area but the origin from the window rectangle, because
        // GetClientRect reports left and top as 0.
        GetWindowRect(centreOn, &window);
        place = PlaceOnWindow(client.right - client.left, client.bottom - client.top,
                              SNoticePoint{window.left, window.top}, textWidth, layout.height);
    } else {
        place = PlaceOnScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                              textWidth, layout.height);
    }
    SetWindowPos(m_hWnd, HWND_TOPMOST, place.x, place.y, layout.width, layout.height,
                 SWP_NOACTIVATE);
    if (layout.showButtons)
        ShowAndPlaceButtons(layout);
    else
        HideButtonItems();
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    // RDW_ERASE is needed since text and counter are drawn in the erase step; RDW_UPDATENOW paints
    // before returning, so the notice appears even if the caller then keeps the thread busy.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTimerDialog::Close() {
    // Recorded before the window test, so closing without a window still reaches m_answer.
    m_answer.OnClose();
    if (m_hWnd == nullptr) return;
    KillDialogTimers();
    EndDialog(IDCANCEL);
}

void CTimerDialog::OnOK() {
    KillDialogTimers();
    m_answer.OnOk();
    CNoticeDialog::OnOK();
}

void CTimerDialog::OnCancel() {
    KillDialogTimers();
    m_answer.OnCancel();
    EndDialog(IDCANCEL);
}

void CTimerDialog::OnTimer(UINT_PTR id) {
    switch (id) {
        case TIMER_DLG_TIMEOUT:
            KillDialogTimers();
            m_answer.OnTimeOut();
            EndDialog(IDCANCEL);
            break;
        case TIMER_DLG_TICK: {
            // Counts ticks, not clock time: three handled ticks add 3, but Windows merges WM_TIMER
            // messages for a busy thread, so the count can lag.
            ++m_nElapsed;
            const SIZE extent = MeasureWithDialogFont(FormatCounter(m_nElapsed));
            const SNoticeRect area = CounterInvalidRect(extent.cx, extent.cy);
            const RECT counter = {area.left, area.top, area.right, area.bottom};
            // TRUE requests an erase, the step in which PaintNotice draws the new count over fresh
            // background.
            InvalidateRect(m_hWnd, &counter, TRUE);
            break;
        }
        default:
            CNoticeDialog::OnTimer(id);
            break;
    }
}

LRESULT CTimerDialog::OnEraseBkgnd(HDC dc) {
    PaintNotice(dc, FormatCounter(m_nElapsed));
    return TRUE;
}

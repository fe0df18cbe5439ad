// CTableNotices: dressing and running the table's notice dialogs.
#include "TableNotices.h"

#include "MessageDialog.h"
#include "TimerDialog.h"

#include <string>

namespace {

// The notice dialogs with their text as window text.
class CTitledTimerDialog : public CTimerDialog {
public:
    using CTimerDialog::CTimerDialog;

protected:
    BOOL OnInitDialog() override {
        // The base set-up runs first, and its result is returned unchanged because it tells
        // Windows whether to set the default focus.
        const BOOL result = CTimerDialog::OnInitDialog();
        SetWindowTextA(m_hWnd, GetText().c_str());
        return result;
    }
};

class CTitledMessageDialog : public CMessageDialog {
public:
    using CMessageDialog::CMessageDialog;
    // A modeless dialog is reused: its window text follows each new message.
    void ShowTitledMessage(const char* text) {
        // The text is stored before showing, so a window created by this call finds it in
        // OnInitDialog.
        SetText(text);
        ShowMessage(nullptr, TRUE);
        // OnInitDialog runs only when a window is created, so a reused window gets its new title
        // here. The handle is tested because there may be no window to title.
        if (m_hWnd != nullptr) SetWindowTextA(m_hWnd, text);
    }

protected:
    BOOL OnInitDialog() override {
        const BOOL result = CMessageDialog::OnInitDialog();
        SetWindowTextA(m_hWnd, GetText().c_str());
        return result;
    }
};

}  // namespace

// Cuts the program's own path at its last separator and appends the image folder:
// C:\game\table.exe gives C:\game\image.
std::string GetDefaultImageFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // GetModuleFileNameA returns 0 on failure and MAX_PATH when the path was cut short. Both leave
    // the string empty here, so no slash is found and the result becomes .\image.
    std::string folder(path, length < MAX_PATH ? length : 0);
    const size_t slash = folder.find_last_of("\\/");
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    return folder + "\\image";
}

CTableNotices::CTableNotices(HWND parent)
    : m_parent(parent), m_imageFolder(GetDefaultImageFolder()) {}

// Defined here, where both dialog classes are complete: the header only declares them, and the
// unique_ptr members need the full types to delete them.
CTableNotices::~CTableNotices() = default;

// The full look, with the second colour pair and the background bitmap. AskQuestion and
// ShowTimedNotice set only the three main colours and an image folder themselves.
void CTableNotices::Dress(CTimerDialog& dialog) const {
    dialog.SetColors(m_colours.m_colour1, m_colours.m_colour2, m_colours.m_textColour);
    dialog.SetColors2(m_colours.m_colour4, m_colours.m_colour5);
    dialog.SetBkBitmap(m_colours.m_bitmap);
    dialog.SetImageFolder(m_imageFolder);
}

void CTableNotices::ShowPendingNotice(const char* text, int milliseconds) {
    // The old notice goes before the new one exists, so handlers run by its closing cannot close
    // the new one by mistake.
    ClosePendingNotice();
    auto notice = std::make_unique<CTitledTimerDialog>(nullptr);
    notice->SetTimeOut(milliseconds);
    Dress(*notice);
    notice->SetText(text);
    notice->HideButtons();
    notice->ShowModeless(nullptr);
    // Stored only after it is shown: until then HasPendingNotice answers false.
    m_pPendingNotice = std::move(notice);
}

void CTableNotices::ClosePendingNotice() {
    // Makes repeated calls harmless, including one made from the handlers that Close runs, since
    // the member is already empty by then.
    if (!m_pPendingNotice) return;
    // Taken out first: closing runs the dialog's own handlers, which may reach the session.
    std::unique_ptr<CTimerDialog> notice = std::move(m_pPendingNotice);
    notice->Close();
}

// Colours and image folder are applied only when the dialog is made. Later calls return the same
// dialog without dressing it again, so the skin's values should be set before the first call.
CMessageDialog& CTableNotices::GetMessageDialog() {
    if (!m_pMessageDialog) {
        m_pMessageDialog = std::make_unique<CTitledMessageDialog>(m_parent);
        m_pMessageDialog->SetImageFolder(m_imageFolder);
        m_pMessageDialog->SetColors(m_colours.m_colour1, m_colours.m_colour2,
                                    m_colours.m_textColour);
    }
    return *m_pMessageDialog;
}

void CTableNotices::ShowTimedNotice(const char* text, int milliseconds) {
    CTitledTimerDialog notice(m_parent);
    notice.SetTimeOut(milliseconds);
    notice.SetColors(m_colours.m_colour1, m_colours.m_colour2, m_colours.m_textColour);
    notice.SetImageFolder(m_imageFolder);
    notice.SetText(text);
    // Without buttons, the time-out set above is what ends the notice; DoModal holds the caller
    // until then.
    notice.HideButtons();
    notice.DoModal();
}

bool CTableNotices::AskQuestion(const char* text, int milliseconds,
                                const std::string& imageFolder) {
    CTitledTimerDialog question(nullptr);
    question.SetColors(m_colours.m_colour1, m_colours.m_colour2, m_colours.m_textColour);
    question.SetImageFolder(imageFolder);
    question.SetTimeOut(milliseconds);
    question.SetText(text);
    question.ShowButtons();
    question.DoModal();
    // Read after DoModal has returned, while the dialog object still exists on the stack.
    return question.IsAccepted() != FALSE;
}

void CTableNotices::ShowModalMessage(const char* text, ENoticeLook look, bool closeMainOnOk) {
    CTitledMessageDialog dialog(m_parent);
    // The plain look keeps the dialog's own colours; both need the images of the OK button.
    dialog.SetImageFolder(m_imageFolder);
    if (look == ENoticeLook::kTableColours)
        dialog.SetColors(m_colours.m_colour1, m_colours.m_colour2, m_colours.m_textColour);
    dialog.SetText(text);
    dialog.DoModalMessage(closeMainOnOk ? TRUE : FALSE);
}

void CTableNotices::ShowTableMessage(const char* text) {
    // The cast holds because GetMessageDialog is the only place that fills the member, and it
    // creates a CTitledMessageDialog.
    static_cast<CTitledMessageDialog&>(GetMessageDialog()).ShowTitledMessage(text);
}

void CTableNotices::WriteDebugOutput(const char* text) {
    std::string line(text);
    // OutputDebugStringA adds no line end itself, so successive messages would run together.
    line += '\n';
    OutputDebugStringA(line.c_str());
}

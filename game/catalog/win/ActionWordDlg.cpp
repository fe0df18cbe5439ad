// CActionWordDlg: receivers, placement, painting, preview and send.
#include "ActionWordDlg.h"

#include "ActionItem.h"
#include "ActionSelectDlg.h"
#include "Action_Manager.h"
#include "CatalogueTexts.h"
#include "Gdi.h"
#include "MagicActionIds.h"
#include "MagicActionTable.h"
#include "WordDialogModel.h"

#include <string>
#include <vector>

namespace {

// Shows one chosen action and collects a receiver and words for it. ShowForItem refills the
// receiver box from the table's current persons each time, while SetItem only swaps the action.
// Preview and send both read the controls through ReadChoice and pass the result to the owner;
// only send hides the dialog afterwards. The labels and headline are not controls but are painted
// with the background, so a changed action shows up only after an erasing repaint.
void HideWindow(HWND window) { ::ShowWindow(window, SW_HIDE); }

}  // namespace

CActionWordDlg::CActionWordDlg(IMagicActionTable& owner, CAction_Manager& actions, HWND parent)
    : CDialog(IDD_ACTIONWORD, parent), m_owner(owner), m_actions(actions) {}

bool CActionWordDlg::CreateDlg(HWND parent) { return CreateModeless(parent); }

BOOL CActionWordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string folder = m_owner.GetImageFolder() + "\\";
    const struct {
        CImageButton& button;
        UINT id;
        const char* normal;
        const char* light;
    } buttons[] = {{m_previewButton, IDC_PREVIEW_BTN, "preview.png", "preview_light.png"},
                   {m_sendButton, IDC_SEND, "send_b.png", "send_light.png"},
                   {m_leaveButton, IDCANCEL, "cancel_b.png", "cancel_light.png"}};
    for (const auto& b : buttons) {
        // A button that is already attached, or that the dialog lacks, is passed over and the
        // others still get their pictures.
        if (b.button.GetHwnd() != nullptr || !b.button.SubclassDlgItem(b.id, m_hWnd)) continue;
        const std::string normal = folder + b.normal, light = folder + b.light;
        // The normal picture is given twice, so the light one for hovering is the only one that
        // looks different.
        b.button.SetImagesWithHover(normal.c_str(), normal.c_str(), light.c_str());
        b.button.EnableHover(TRUE);
        ::ShowWindow(b.button.GetHwnd(), SW_SHOW);
    }
    return TRUE;
}

void CActionWordDlg::SetItem(const CActionItem* item) {
    m_pItem = item;
    // Invalidates with erase because the headline is drawn in the erase handler.
    if (m_hWnd != nullptr) Invalidate(true);
}

void CActionWordDlg::ShowForItem(BOOL beside, const CActionItem* item) {
    // Stored even without a window, so a dialog created later already has its action.
    m_pItem = item;
    if (m_hWnd == nullptr) return;
    const HWND box = GetDlgItem(IDC_RECEIVER);
    // Emptied first, or each showing would add the persons again and keep those who have left.
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    const std::vector<SReceiverEntry> entries = ReceiverEntries(m_owner.GetPersons());
    for (const SReceiverEntry& entry : entries) {
        const LRESULT index =
            SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text.c_str()));
        // The id goes to the index the box returned, and a negative index means the entry was not
        // added. The preselection below uses positions in entries, so the box has to keep the
        // order in which they were added.
        if (index >= 0)
            SendMessageA(box, CB_SETITEMDATA, static_cast<WPARAM>(index),
                         static_cast<LPARAM>(entry.personId));
    }
    // By the person's id (the item data), not by a prefix of the entry's text.
    const CPersonRecord* selected = m_actions.GetSelectedPerson();
    // -1 is also the id of the entry for everybody, so having no selected person preselects that
    // entry.
    const int32_t selectedId = selected != nullptr ? m_actions.GetSelectedPersonId() : -1;
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(PreselectedEntry(entries, selectedId)), 0);
    if (beside && m_hChoice != nullptr) {
        RECT choice = {}, own = {};
        GetWindowRect(m_hChoice, &choice);
        GetWindowRect(m_hWnd, &own);
        // Bottom meets top, and the right edge lies 5 pixels further left: a choice dialog at
        // (585, 406), 270 wide, puts this one's right edge at 850 and its bottom at 406.
        const SPlacement at = PlaceWordDialog(
            {choice.left, choice.top, choice.right - choice.left, choice.bottom - choice.top},
            own.right - own.left, own.bottom - own.top);
        // The zero width and height are ignored because of SWP_NOSIZE.
        SetWindowPos(m_hWnd, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE);
    }
    ::ShowWindow(m_hWnd, SW_SHOW);
    Invalidate(true);
}

void CActionWordDlg::Paint(HDC dc) {
    const std::string path = m_owner.GetImageFolder() + "\\actionword_dlg.png";
    if (!m_bBackgroundTried) {
        m_bBackgroundTried = true;
        m_background.LoadFromFile(path.c_str());
    }
    const RECT client = GetClientRect();
    m_background.Draw(dc, 0, 0, client.right, client.bottom);
    // Borrows the dialog's own font so that the painted labels match the controls.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    const CSelectObject selectFont(dc, font);
    const CTextStyleScope style(dc, RGB(0, 0, 0), TRANSPARENT);
    // There is no action until the first SetItem or ShowForItem.
    if (m_pItem != nullptr) {
        const std::string headline = ActionHeadline(*m_pItem);
        TextOutA(dc, 25, 10, headline.c_str(), static_cast<int>(headline.size()));
    }
    // sizeof less the closing zero gives the length only while the label is a char array; for a
    // pointer it would measure the pointer.
    TextOutA(dc, 25, 35, kTextReceiverLabel, static_cast<int>(sizeof kTextReceiverLabel - 1));
    TextOutA(dc, 25, 85, kTextWordsLabel, static_cast<int>(sizeof kTextWordsLabel - 1));
    OutputDebugStringA((path + "\n").c_str());
}

LRESULT CActionWordDlg::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    return TRUE;
}

LRESULT CActionWordDlg::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CDialog::OnPrintClient(dc, flags);
}

void CActionWordDlg::OnLButtonDown(UINT keys, POINT point) {
    CDialog::OnLButtonDown(keys, point);
    PressPickerDialog(m_hWnd, point, HideWindow);
}

bool CActionWordDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_PREVIEW_BTN && code == BN_CLICKED) {
        OnPreview();
        return true;
    }
    if (id == IDC_SEND && code == BN_CLICKED) {
        OnSend();
        return true;
    }
    // The leave button has the id IDCANCEL, so its click takes the base's way to OnCancel.
    return CDialog::OnCommand(id, code, control);
}

bool CActionWordDlg::ReadChoice(int32_t& receiverId, std::string& words) const {
    const HWND box = GetDlgItem(IDC_RECEIVER);
    const LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) return false;
    // Item data is pointer-sized; narrowing it to 32 bits gives back the signed id, including -1
    // for everybody.
    receiverId =
        static_cast<int32_t>(SendMessageA(box, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
    const HWND edit = GetDlgItem(IDC_WORDS);
    // One more char leaves room for the closing zero, and the resize then cuts to what was really
    // copied. "  hi  " has length 6, gets a buffer of 7, shrinks to 6 and is trimmed to "hi".
    std::string text(static_cast<size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextA(edit, &text[0], static_cast<int>(text.size()))));
    words = TrimWords(text);
    return true;
}

void CActionWordDlg::OnPreview() {
    int32_t receiverId = -1;
    std::string words;
    if (m_pItem == nullptr || !ReadChoice(receiverId, words)) return;
    // Blank words are passed as a null pointer, not as an empty string.
    m_owner.PlayPersonAction(receiverId, m_pItem, words.empty() ? nullptr : words.c_str());
}

void CActionWordDlg::OnSend() {
    int32_t receiverId = -1;
    std::string words;
    // Without an action or a selected receiver nothing is sent and the dialog stays open.
    if (m_pItem == nullptr || !ReadChoice(receiverId, words)) return;
    m_owner.SendMagicAction(receiverId, 0, m_pItem, words.empty() ? nullptr : words.c_str());
    ::ShowWindow(m_hWnd, SW_HIDE);
}

// Enter closes the dialog without sending.
void CActionWordDlg::OnOK() { ::ShowWindow(m_hWnd, SW_HIDE); }

void CActionWordDlg::OnCancel() { ::ShowWindow(m_hWnd, SW_HIDE); }

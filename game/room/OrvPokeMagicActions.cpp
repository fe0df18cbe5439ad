// COrvPokeVelmotImp: its avatar and magic-action catalogues, the picker, and the play-table
// operations they call (the play table shows them on the table control).
#include "OrvPokeVelmotImp.h"

#include "ActionSelectDlg.h"
#include "ActionWordDlg.h"
#include "CataloguePaths.h"
#include "LobbySettings.h"
#include "MagicActionMessage.h"
#include "MessageHeader.h"
#include "NetPacket.h"
#include "ResourcePaths.h"

namespace {

// Ties the avatar and magic-action catalogues and the two picker dialogs to the play table.
// InitMagicActions comes first: it loads both catalogues from one base folder and creates the
// dialogs, and until then ShowActionPicker does nothing. Playing is forwarded to the play table,
// except that a chat line's action is first looked up in the catalogue and goes straight to the
// table control. The base folder is worked out from the DLL's file name and the program's folder,
// which is empty when its path cannot be read or fills the whole buffer.
std::string ProgramFolder() {
    char path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return length > 0 && length < sizeof path ? FolderOfPath(path) : std::string();
}

}  // namespace

void COrvPokeVelmotImp::InitMagicActions(HWND parent) {
    const std::string base = BaseFolderFor(m_app.m_sDllFileName, ProgramFolder());
    // Each catalogue gets its folder and owner before LoadConfig, so both are in place while it
    // loads.
    m_avatars.SetBaseFolder(base.c_str());
    m_avatars.SetOwner(this);
    m_avatars.LoadConfig();
    m_actions.SetBaseFolder(base.c_str());
    m_actions.SetOwner(this);
    m_actions.LoadConfig();
    Trace("table: %u magic actions below %s", static_cast<unsigned>(m_actions.GetItems().size()),
          base.c_str());
    // The order matters: the choice dialog takes a reference to the word dialog, so the word
    // dialog is made first and must live as long. SetChoiceWindow comes last because the choice
    // dialog has its window handle only after CreateDlg.
    m_pActionWordDlg = std::make_unique<CActionWordDlg>(*this, m_actions, parent);
    m_pActionSelectDlg =
        std::make_unique<CActionSelectDlg>(*this, m_actions, *m_pActionWordDlg, parent);
    m_pActionSelectDlg->CreateDlg(parent);
    m_pActionWordDlg->CreateDlg(parent);
    m_pActionWordDlg->SetChoiceWindow(m_pActionSelectDlg->GetHwnd());
}

void COrvPokeVelmotImp::ShowActionPicker(HWND tableWindow) {
    if (m_pActionSelectDlg) m_pActionSelectDlg->ShowAt(tableWindow);
}

const std::vector<CPersonRecord*>& COrvPokeVelmotImp::GetPersons() {
    return m_persons.GetPersons();
}

void COrvPokeVelmotImp::PlayMagicAction(int32_t senderId, int32_t receiverId, int16_t kind,
                                        const CActionItem* item, const char* text) {
    m_playTable.PlayMagicAction(senderId, receiverId, kind, item, text);
}

void COrvPokeVelmotImp::PlayPersonAction(int32_t receiverId, const CActionItem* item,
                                         const char* text) {
    m_playTable.PlayPersonAction(receiverId, item, text);
}

// A chat line's action plays from the watchers' place to everybody, without a tip, and only when
// the address the chat control hands back is one of the catalogue's items.
void COrvPokeVelmotImp::PlayChatLineAction(const void* itemAddress) {
    for (const CActionItem* item : m_actions.GetItems()) {
        // Only addresses are compared. The pointer from the chat control is not dereferenced, so
        // an unknown or null one ends in the trace below.
        if (item != itemAddress) continue;
        if (ITableControl* table = m_playTable.GetTableControl())
            table->PlayFlash(5, -1, item, nullptr);
        else
            Trace("table: a chat line's magic action without a table control");
        return;
    }
    Trace("table: a chat line named no magic action of the catalogue");
}

void COrvPokeVelmotImp::ShowChatText(const CChatActionLine& line) {
    if (m_pChat != nullptr)
        m_pChat->ShowPreparedLine(line);
    else
        Trace("chat (no pane): %s", line.m_szText);
}

void COrvPokeVelmotImp::SetAvactItem(int16_t seat, CAvact_Adv_Item* item) {
    m_playTable.SetAvactItem(seat, item);
}

void COrvPokeVelmotImp::SendMagicAction(int32_t receiverId, int16_t kind, const CActionItem* item,
                                        const char* text) {
    // Before the game starts, or without an item, nothing is sent and the picker stays open.
    if (!m_playTable.IsGameStarted() || item == nullptr) return;
    // The dialog object can exist without a window, hence the second test. The picker is hidden
    // before the action goes out.
    if (m_pActionSelectDlg && m_pActionSelectDlg->GetHwnd() != nullptr)
        ::ShowWindow(m_pActionSelectDlg->GetHwnd(), SW_HIDE);
    m_playTable.SendMagicAction(receiverId, kind, item, text);
}

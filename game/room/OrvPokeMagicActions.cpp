// COrvPokeVelmotImp: its avatar and magic-action catalogues, the picker, and the play-table
// operations they call. The table control is not built yet: its animations and avatars are
// recorded (partial).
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

std::string ProgramFolder() {
    char path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return length > 0 && length < sizeof path ? FolderOfPath(path) : std::string();
}

}  // namespace

void COrvPokeVelmotImp::InitMagicActions(HWND parent) {
    const std::string base = BaseFolderFor(m_app.m_sDllFileName, ProgramFolder());
    m_avatars.SetBaseFolder(base.c_str());
    m_avatars.SetOwner(this);
    m_avatars.LoadConfig();
    m_actions.SetBaseFolder(base.c_str());
    m_actions.SetOwner(this);
    m_actions.LoadConfig();
    Trace("table: %u magic actions below %s", static_cast<unsigned>(m_actions.GetItems().size()),
          base.c_str());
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

// Partial: the table control plays the animation; the item is recorded.
void COrvPokeVelmotImp::PlayMagicAction(int32_t senderId, int32_t receiverId, int16_t,
                                        const CActionItem* item, const char*) {
    if (item == nullptr) return;
    m_partial.m_playedActions.push_back(item->m_nID);
    Trace("table (partial): magic action %d from %d to %d", item->m_nID, senderId, receiverId);
}

void COrvPokeVelmotImp::PlayPersonAction(int32_t receiverId, const CActionItem* item, const char*) {
    if (item == nullptr) return;
    m_partial.m_playedActions.push_back(item->m_nID);
    Trace("table (partial): magic action %d previewed for %d", item->m_nID, receiverId);
}

void COrvPokeVelmotImp::PlayChatLineAction(const void* itemAddress) {
    for (const CActionItem* item : m_actions.GetItems()) {
        if (item == itemAddress) {
            m_partial.m_playedActions.push_back(item->m_nID);
            Trace("table (partial): a chat line's magic action %d", item->m_nID);
            return;
        }
    }
    Trace("table: a chat line named no magic action of the catalogue");
}

void COrvPokeVelmotImp::ShowChatText(const CChatActionLine& line) {
    if (m_pChat != nullptr)
        m_pChat->ShowPreparedLine(line);
    else
        Trace("chat (no pane): %s", line.m_szText);
}

// Partial: the table control keeps the item for the seat's location; the seat is recorded.
void COrvPokeVelmotImp::SetAvactItem(int16_t seat, CAvact_Adv_Item* item) {
    if (item == nullptr) return;
    m_partial.m_avatarSeats.push_back(seat);
    Trace("table (partial): avatar %s for seat %d", item->m_szImagePath, seat);
}

void COrvPokeVelmotImp::SendMagicAction(int32_t receiverId, int16_t kind, const CActionItem* item,
                                        const char* text) {
    if (!m_bGameStarted || item == nullptr) return;
    if (m_pActionSelectDlg && m_pActionSelectDlg->GetHwnd() != nullptr)
        ::ShowWindow(m_pActionSelectDlg->GetHwnd(), SW_HIDE);
    const CPersonRecord* me = GetMe();
    CMagicActionMessage message;
    if (me != nullptr) {
        message.m_nSeat = GetJointSeatNo(me->deskno, me->seatno);
        message.m_nSenderId = me->id;
    }
    message.m_nTypeIndex = static_cast<uint32_t>(static_cast<int32_t>(item->m_nTypeIndex));
    message.m_nItemId = static_cast<uint32_t>(item->m_nID);
    message.m_bToAll = receiverId == -1 ? 1 : 0;
    message.m_nReceiverId = static_cast<uint32_t>(receiverId);
    message.m_nKind = kind;
    message.SetText(text);
    if (!m_pSession) return;
    m_pSession->RestartKeepAlive();
    CMessageHeader header;
    CNetPacket packet;
    message.HostToNet(packet, header);
    m_pSession->Send(packet);
}

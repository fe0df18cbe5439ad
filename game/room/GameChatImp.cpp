// CGameChatImp: the chat control from the table window's host.
#include "GameChatImp.h"

bool CGameChatImp::CreateChatControl() {
    if (m_pHost == nullptr) return false;
    m_pControl = m_pHost->CreateChatControl();
    return m_pControl != nullptr;
}

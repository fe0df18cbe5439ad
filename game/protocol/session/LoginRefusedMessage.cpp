// CLoginRefusedMessage: wire form and the end of the game.
#include "LoginRefusedMessage.h"

#include "OrvSessionDriver.h"
#include "WireReader.h"

// Accepts a refusal of 6 bytes or more and limits the reader to those 6, so the pad is never
// touched. Execute marks the session as leaving before it tells the table driver.
bool CLoginRefusedMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kMinSize) return false;
    CWireReader in(body, kMinSize);
    m_nValue = in.U32(0);
    m_nCode = in.I16(4);
    return true;
}

void CLoginRefusedMessage::Execute(COrvSessionDriver& session) const {
    session.SetLeaving();
    session.GetPeers().m_pDriver->OnLoginRefused();
}

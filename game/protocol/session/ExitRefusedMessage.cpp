// CExitRefusedMessage: wire form and the refusal notice.
#include "ExitRefusedMessage.h"

#include "OrvSessionDriver.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "WireReader.h"

// Takes just the person id at offset 4 from the refusal; Execute then compares it with my own id,
// so a refusal meant for another player shows nothing here.
bool CExitRefusedMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nPersonId = in.U32(4);
    return true;
}

void CExitRefusedMessage::Execute(COrvSessionDriver& session) const {
    if (session.IsMe(m_nPersonId))
        session.GetPeers().m_pNotices->ShowTimedNotice(kTextExitRefused, kRefusalNoticeMs);
}

// CSessionMessage: wire form and the session start-up (values, default avatars, reply).
#include "SessionMessage.h"

#include "Avact_Adv_Item.h"
#include "AvatarItems.h"
#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "SessionIds.h"
#include "WireReader.h"

#include <memory>
#include <string>

// Decodes the 28-byte body into three values, or returns false with the members untouched, then
// applies them: session values first, avatars next, the reply and the watchdogs last.
bool CSessionMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nSessionValue = in.U32(8);
    m_nSendSeqBase = in.U32(16);
    m_nLastRecvSeq = in.U32(24);
    return true;
}

void CSessionMessage::Execute(COrvSessionDriver& session) const {
    CSessionInfo info;
    info.m_nSessionValue = m_nSessionValue;
    info.m_nSendSeqBase = m_nSendSeqBase;
    info.m_nLastRecvSeq = m_nLastRecvSeq;
    session.SetSessionInfo(info);

    IAvact_Manager* avatars = session.GetPeers().m_pAvatars;
    if (avatars != nullptr) {
        for (CPersonRecord* person : session.GetPeers().m_pApp->GetPersons()) {
            // Watchers are passed over; the other persons without an item get the default one.
            if (person == nullptr || person->status == kStatusWatching) continue;
            // An item already in the catalogue stays, so a repeated 3010 does not replace it.
            if (avatars->FindItem(static_cast<int32_t>(person->id)) != nullptr) continue;
            avatars->AddItem(MakeAvatarItem(*avatars, *person, avatars->GetDefaultAvatar(*person)));
        }
        avatars->AssignToSeats();
    }

    // 3011 is session-signed, so it has to follow SetSessionInfo above.
    session.SendKeepAlive();
    session.SetTimer(TIMER_RECEIVE, kReceivePeriod);
    session.RestartKeepAlive();
}

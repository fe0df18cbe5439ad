// CMagicActionResultMessage: wire form and the failure notice.
#include "MagicActionResultMessage.h"

#include "OrvSessionDriver.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "WireReader.h"

// Reads the person id and reason of a failed magic action and turns the reason into a timed
// notice. Execute ignores results that carry another person's id.
bool CMagicActionResultMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nPersonId = in.U32(4);
    m_nReason = in.I16(16);
    return true;
}

const char* CMagicActionResultMessage::ReasonText(int16_t reason) {
    switch (reason) {
        case 1:
            return kTextActionNotEntitled;
        case 2:
            return kTextActionNoWealth;
        case 3:
            return kTextActionTooOften;
        case 4:
            return kTextActionOverLimit;
        // Reason 0, negative values and values above 4 end here, so ReasonText never returns
        // without a text for an unlisted number.
        default:
            return kTextActionFailed;
    }
}

void CMagicActionResultMessage::Execute(COrvSessionDriver& session) const {
    if (session.IsMe(m_nPersonId))
        session.GetPeers().m_pNotices->ShowTimedNotice(ReasonText(m_nReason), kRefusalNoticeMs);
}

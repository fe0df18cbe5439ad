// CPlayTimeMessage: wire form and the playing-time chat line.
#include "PlayTimeMessage.h"

#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "SessionTexts.h"
#include "SessionWire.h"
#include "WireReader.h"

#include <string>

namespace {
// The chat control's line: at most 510 bytes of text; both marks -1, no action item.
constexpr size_t kChatLineBytes = 510;
constexpr int16_t kNoMark = -1;
}  // namespace

bool CPlayTimeMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nSeat = in.I16(0);
    m_nKind = in.I16(2);
    return true;
}

void CPlayTimeMessage::Execute(COrvSessionDriver& session) const {
    if (m_nKind != 1 && m_nKind != 2) return;
    const CSessionPeers& peers = session.GetPeers();
    const CPersonRecord* player =
        peers.m_pApp->FindPerson(session.GetMyDesk(), m_nSeat, kStatusPlaying);
    if (player == nullptr) return;
    const std::string text =
        FormatLine(kChatLineBytes, m_nKind == 1 ? kFormatPlayTime3Hours : kFormatPlayTime5Hours,
                   player->nickname, player->username);
    peers.m_pDriver->ShowChatText(text.c_str(), kNoMark, kNoMark, nullptr);
}

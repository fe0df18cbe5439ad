// CStartStatusMessage: wire form and the start result.
#include "StartStatusMessage.h"

#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "SessionTexts.h"
#include "SessionWire.h"
#include "WireReader.h"

#include <string>

// Decodes the start status and branches on its result: any non-zero code goes to the table driver,
// while 0 marks the session as leaving and shows a closing message.
bool CStartStatusMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nUnused = in.I16(0);
    m_nResult = in.I16(2);
    m_nReason = in.I16(4);
    m_nPersonId = in.U32(8);
    return true;
}

void CStartStatusMessage::Execute(COrvSessionDriver& session) const {
    const CSessionPeers& peers = session.GetPeers();
    if (m_nResult != 0) {
        peers.m_pDriver->OnStartResult(m_nResult);
        return;
    }
    // Set before the message is shown, so the session is already leaving when the dialog appears.
    session.SetLeaving();
    const CPersonRecord* person = session.FindPersonById(m_nPersonId);
    const bool quit = m_nReason == kStartReasonQuit;
    std::string text;
    // The id may match nobody in the list; the text then names no one.
    if (person != nullptr)
        text = FormatLine(512, quit ? kFormatQuitDuringStart : kFormatNotConnected,
                          person->nickname, person->username);
    else
        text = quit ? kTextQuitDuringStart : kTextNotConnected;
    peers.m_pNotices->ShowTableMessage(text.c_str());
}

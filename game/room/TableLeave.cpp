// CTableLeave: leaving, exit requests and answers, and the leaving of others.
#include "TableLeave.h"

#include "ExitAnswerMessage.h"
#include "LeaveTexts.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "OrvSessionDriver.h"
#include "PersonLeave.h"
#include "PersonRecord.h"
#include "PersonStateMessage.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "SessionWire.h"
#include "WatcherLeaveMessage.h"

namespace {

constexpr size_t kLineBytes = 512;
// SendExitRequest lets the counter reach one more than this and then stops it there.
constexpr short kMaxExitRequests = 2;

// 3005, 3026 and 3031 share the person-state body; the id picks the digest kind.
void SendPersonState(COrvSessionDriver& session, uint16_t id, uint32_t personId, short seat,
                     short value) {
    CPersonStateMessage message;
    message.m_nPersonId = personId;
    message.m_nSeat = seat;
    message.m_nState = value;
    CMessageHeader header;
    header.m_nMsgId = id;
    CNetPacket packet;
    message.HostToNet(packet, header);
    session.Send(packet);
}

}  // namespace

CTableLeave::CTableLeave(ITableLeaveHost& host, COrvSessionDriver* session)
    : m_host(host), m_pSession(session) {}

// A non-null result also proves that m_pSession is set, and the senders below rely on that when
// they use the session without checking it again. The text in what serves only the debug line;
// without a session nothing is logged.
const CPersonRecord* CTableLeave::GetMeForSending(const char* what) const {
    if (m_pSession == nullptr) return nullptr;
    const CPersonRecord* me = m_pSession->GetMe();
    if (me == nullptr) {
        const std::string text =
            FormatLine(kLineBytes, "leave: no record of my own, %s not sent", what);
        m_pSession->DebugOutput(text.c_str());
    }
    return me;
}

// Uses the session unchecked, so call it only with a record obtained from GetMeForSending.
short CTableLeave::GetMyJointSeat(const CPersonRecord& me) const {
    return m_pSession->GetPeers().m_pDriver->GetJointSeatNo(me.deskno, me.seatno);
}

void CTableLeave::QuitBeforeStart() {
    if (!m_host.IsCountedPlayer()) return;
    const CPersonRecord* me = GetMeForSending("3005");
    if (me == nullptr) return;
    // The state field stays 0: the server reads only who quits.
    SendPersonState(*m_pSession, kMsgQuitBeforeStart, me->id, GetMyJointSeat(*me), 0);
}

// A player and a watcher leave with different messages. The force flag travels only in the
// player's, as state 1 or 0; for a watcher it has no effect.
void CTableLeave::Leave(bool force) {
    const bool player = m_host.IsCountedPlayer();
    const CPersonRecord* me = GetMeForSending(player ? "3026" : "3027");
    if (me == nullptr) return;
    m_pSession->RestartKeepAlive();
    if (player) {
        SendPersonState(*m_pSession, kMsgPlayerLeave, me->id, GetMyJointSeat(*me), force ? 1 : 0);
        return;
    }
    CWatcherLeaveMessage message;
    message.m_nPersonId = me->id;
    message.m_nSeat = GetMyJointSeat(*me);
    message.m_nWatchNo = me->watchno;
    message.m_nValue = 0;
    CMessageHeader header;
    CNetPacket packet;
    message.HostToNet(packet, header);
    m_pSession->Send(packet);
}

// A watcher needs nobody's consent, so the request turns into an unforced Leave at once and isn't
// counted.
void CTableLeave::SendExitRequest() {
    if (!m_host.IsCountedPlayer()) {
        Leave(false);
        return;
    }
    // Counted before the check, so a third press in one hand is used up and sends nothing.
    if (m_nExitRequests < kMaxExitRequests + 1) ++m_nExitRequests;
    // The first two presses make the counter 1 and 2 and go on. The third makes it 3 and stops
    // here, and later ones leave it at 3, so it can't overflow.
    if (m_nExitRequests > kMaxExitRequests) return;
    const CPersonRecord* me = GetMeForSending("3031");
    if (me == nullptr) return;
    m_pSession->RestartKeepAlive();
    SendPersonState(*m_pSession, kMsgExitRequest, me->id, GetMyJointSeat(*me), 1);
    m_pSession->ArmExitRequestTimer();
}

// Without a session only the count decides. After two requests the answer is false, whatever the
// session says.
bool CTableLeave::CanRequestExit() const {
    const bool allowed = m_pSession == nullptr || m_pSession->IsExitRequestAllowed();
    return allowed && m_nExitRequests < kMaxExitRequests;
}

// A player's own request coming back is dropped, so the requester isn't asked about it and an open
// question stays as it is.
void CTableLeave::OnExitRequest(uint32_t personId) {
    if (m_pSession != nullptr && m_pSession->IsMe(personId) && m_host.IsCountedPlayer()) return;
    ShowExitRequest(personId, false);
}

// An open question is closed first, even if the person then turns out to be unknown and nothing
// replaces it. The refused flag switches the text, the display time and the notice-only mode
// together.
void CTableLeave::ShowExitRequest(uint32_t personId, bool refused) {
    m_host.CloseExitQuestion();
    if (m_pSession == nullptr) return;
    const CPersonRecord* person = m_pSession->FindPersonById(personId);
    if (person == nullptr) return;
    CExitQuestion question;
    question.m_nRequesterId = personId;
    question.m_bNoticeOnly = refused;
    question.m_nTimeOutMs = refused ? kExitRefusedNoticeMs : kExitQuestionMs;
    question.m_sText = FormatLine(kLineBytes, refused ? kFormatExitRefusedBy : kFormatExitQuestion,
                                  person->nickname, person->username);
    m_host.OpenExitQuestion(question);
}

// True means the answer was handed to the session, not that it arrived. False means nothing was
// sent, because the session, the requester or the own record was missing.
bool CTableLeave::AnswerExitRequest(uint32_t requesterId, bool refuse) {
    if (m_pSession == nullptr) return false;
    const CPersonRecord* requester = m_pSession->FindPersonById(requesterId);
    if (requester == nullptr) return false;
    const CPersonRecord* me = GetMeForSending("3032");
    if (me == nullptr) return false;
    CExitAnswerMessage answer;
    answer.m_nAnswerId = me->id;
    // Both seats are the records' plain seatno, not the joint seat that the other messages here
    // carry.
    answer.m_nAnswerSeat = me->seatno;
    answer.m_nRequestId = requester->id;
    answer.m_nRequestSeat = requester->seatno;
    answer.m_nRefuse = refuse ? 1 : 0;
    m_pSession->RestartKeepAlive();
    CMessageHeader header;
    CNetPacket packet;
    answer.HostToNet(packet, header);
    m_pSession->Send(packet);
    return true;
}

// Needs a session; OnPersonLeft checks for one first. The session is marked as leaving before the
// socket closes, so whatever reacts to the close already finds it in that state.
void CTableLeave::EndTable(const std::string& text, bool killWatchdogs) {
    const CSessionPeers& peers = m_pSession->GetPeers();
    m_pSession->SetLeaving();
    peers.m_pSocket->Close();
    if (killWatchdogs) {
        m_pSession->KillTimer(TIMER_RECEIVE);
        m_pSession->KillTimer(TIMER_KEEPALIVE);
    }
    peers.m_pNotices->ShowTableMessage(text.c_str());
}

// Three outcomes: an unknown person or one who is playing ends the table, while anyone else only
// goes through OnPersonLeaving with a chat line.
void CTableLeave::OnPersonLeft(uint32_t personId, short reason) {
    if (m_pSession == nullptr) return;
    const CPersonRecord* person = m_pSession->FindPersonById(personId);
    if (person == nullptr) {
        // Somebody the table never knew: the server ends the table all the same.
        std::string text;
        // Without an id the reason picks the text. Reasons 8 to 11 are kept and others become 7,
        // so 9 stays 9 and 3 turns into 7. No names can be filled in here, hence the null.
        if (personId > 0)
            text = FormatLine(kLineBytes, kFormatUnknownLeft, static_cast<int>(personId));
        else
            text = PersonLeftFormat(reason >= 8 && reason <= 11 ? reason : 7, nullptr);
        EndTable(text, false);
        return;
    }
    if (person->status == kStatusPlaying) {
        bool hasNames = false;
        const char* format = PersonLeftFormat(reason, &hasNames);
        // The user name comes before the nickname here, the reverse of the other lines in this
        // file. Both are text arguments, so the compiler wouldn't notice a swap.
        const std::string text =
            hasNames ? FormatLine(kLineBytes, format, person->username, person->nickname)
                     : std::string(format);
        EndTable(text, true);
        return;
    }
    OnPersonLeaving(*m_pSession, personId, [](const CPersonRecord& leaving) {
        return std::make_pair(
            kChatColourPersonLeft,
            FormatLine(kLineBytes, kFormatPersonLeft, leaving.nickname, leaving.username));
    });
}

// Ignored during a deal, with neither sound nor chat line. Otherwise it only informs: the session
// and the table carry on.
void CTableLeave::OnPersonOffline(uint32_t personId) {
    if (m_pSession == nullptr || m_host.IsDealing()) return;
    const CPersonRecord* person = m_pSession->FindPersonById(personId);
    if (person == nullptr) return;
    m_pSession->GetPeers().m_pDriver->PlaySkinSound(kSoundOffline);
    const std::string text =
        FormatLine(kLineBytes, kFormatPersonOffline, person->nickname, person->username);
    m_pSession->AddChatLine(kChatColourPersonOffline, text.c_str());
}

// The leaving state is set before the message is shown, in the same order as in EndTable.
void CTableLeave::OnLoginRefused() {
    if (m_pSession == nullptr) return;
    m_pSession->SetLeaving();
    m_pSession->GetPeers().m_pNotices->ShowTableMessage(kTextCannotConnect);
}

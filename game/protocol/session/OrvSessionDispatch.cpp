// COrvSessionDriver: an accepted frame offered to the session messages, the chat pane and the
// game messages, in that order.
#include "ExitAnswerMessage.h"
#include "ExitRefusedMessage.h"
#include "ListMessage.h"
#include "LoginRefusedMessage.h"
#include "MagicActionMessage.h"
#include "MagicActionResultMessage.h"
#include "MessageIds.h"
#include "OrvSessionDriver.h"
#include "PersonEnter.h"
#include "PersonStateMessage.h"
#include "PlayTimeMessage.h"
#include "SessionIds.h"
#include "SessionMessage.h"
#include "StartStatusMessage.h"
#include "WatcherLeaveMessage.h"

#include <cstdio>

namespace {
// The game messages: fixed body size, whether a table recovery skips them, and whether they end
// the wait for the start. The start of play holds one seat number: its 2 bytes are the whole
// body (a server pads it to 4 or not), so a 2-byte body is handled, not dropped.
struct SGameMessage {
    uint16_t m_nId;
    // Serves both as the shortest body accepted and as the size passed to the table driver.
    size_t m_nSize;
    bool m_bSkippedWhileRecovering;
    bool m_bEndsStartWait;
};

// The recovery rows carry the table state itself, so they are not skipped during a recovery and
// they end the start wait. The seat command also gets through a recovery, but leaves that timer
// alone.
constexpr SGameMessage kGameMessages[] = {
    {kMsgHandStart, 6, true, false},     {kMsgSeatCommand, 4, false, false},
    {kMsgDeal, 58, true, false},         {kMsgExpose, 10, true, false},
    {kMsgStartPlay, 2, true, false},     {kMsgPlayCards, 14, true, false},
    {kMsgScoreCards, 44, true, false},   {kMsgHandScore, 96, true, false},
    {kMsgRecoverTable, 76, false, true}, {kMsgRecoverHand, 96, false, true},
    {kMsgRecoverPlay, 400, false, true},
};

// Returns a pointer into the constant table, or nullptr for an id that has no row.
const SGameMessage* FindGameMessage(uint16_t id) {
    for (const SGameMessage& message : kGameMessages) {
        if (message.m_nId == id) return &message;
    }
    return nullptr;
}

// Reads a fixed record; a body shorter than its layout is reported and dropped.
template <typename Record>
bool Read(COrvSessionDriver& session, Record& record, uint16_t id, const uint8_t* body,
          size_t size) {
    if (record.NetToHost(body, size)) return true;
    char text[80];
    std::snprintf(text, sizeof text, "session: message %u dropped, body of %zu bytes is short", id,
                  size);
    session.DebugOutput(text);
    return false;
}
}  // namespace

// Each stage returns true to claim the frame, and the next one sees it just when the one before
// did not. The chat pane may be absent; the frame then goes straight on to the game messages. The
// last stage reports ids it does not know, so it has to stay last.
void COrvSessionDriver::Dispatch(uint16_t id, uint32_t length, const uint8_t* body,
                                 size_t bodySize) {
    if (OnReceiveMessage(id, length, body, bodySize)) return;
    if (m_peers.m_pChat != nullptr && m_peers.m_pChat->OnChatMessage(id, length, body, bodySize))
        return;
    DispatchGameMessage(id, body, bodySize);
}

void COrvSessionDriver::DispatchGameMessage(uint16_t id, const uint8_t* body, size_t bodySize) {
    const SGameMessage* message = FindGameMessage(id);
    if (message == nullptr) {
        char text[64];
        std::snprintf(text, sizeof text, "session: unknown message %u dropped", id);
        DebugOutput(text);
        return;
    }
    // Checked before the recovery skip, so a short body is reported even when the message would
    // have been skipped anyway.
    if (bodySize < message->m_nSize) {
        char text[80];
        std::snprintf(text, sizeof text, "session: message %u dropped, body of %zu bytes is short",
                      id, bodySize);
        DebugOutput(text);
        return;
    }
    if (m_bRecovering && message->m_bSkippedWhileRecovering) return;
    // Passes the table's size, not the delivered one: a start of play padded to 4 bytes still
    // reaches the driver as 2.
    m_peers.m_pDriver->OnGameMessage(id, body, message->m_nSize);
    // Reached just for a message the driver was given; a recovery message dropped as short leaves
    // the start wait running.
    if (message->m_bEndsStartWait) KillTimer(TIMER_STARTWAIT);
}

// Decodes the session's own messages into local objects and runs their effect at once. True means
// the id was claimed, not that the body was good: a short body is reported by Read and still
// returns true, so it is not offered to the chat pane or the game messages.
bool COrvSessionDriver::OnReceiveMessage(uint16_t id, uint32_t length, const uint8_t* body,
                                         size_t bodySize) {
    switch (id) {
        case kMsgPersonState: {
            CPersonStateMessage message;
            if (Read(*this, message, id, body, bodySize)) {
                // The start wait begins only when the state is my own and is one of the two
                // waiting states; another player's waiting state does not touch the timer.
                if (IsMe(message.m_nPersonId) && (message.m_nState == kPersonStateWaitStart ||
                                                  message.m_nState == kPersonStateWaitStart2))
                    SetTimer(TIMER_STARTWAIT, kStartWaitPeriod);
                message.OnPersonEnter(*this);
            }
            return true;
        }
        case kMsgStartStatus: {
            // The timers change before the body is read, so even a start status that is short or
            // arrives during a recovery ends the login and start waits and begins a new receive
            // period.
            KillTimer(TIMER_STARTWAIT);
            KillTimer(TIMER_LOGIN);
            KillTimer(TIMER_RECEIVE);
            SetTimer(TIMER_RECEIVE, kReceivePeriod);
            // Returning false before decoding means the start status is not executed during a
            // recovery; the frame passes on to the later stages.
            if (m_bRecovering) return false;
            CStartStatusMessage message;
            if (Read(*this, message, id, body, bodySize)) message.Execute(*this);
            return true;
        }
        case kMsgLoginRefused: {
            CLoginRefusedMessage message;
            if (Read(*this, message, id, body, bodySize)) message.Execute(*this);
            return true;
        }
        case kMsgSession: {
            CSessionMessage message;
            if (Read(*this, message, id, body, bodySize)) message.Execute(*this);
            return true;
        }
        // Claimed with no further work, which keeps it from being logged as an unknown message.
        case kMsgKeepAlive:
            return true;
        case kMsgPersonOffline:
        case kMsgPlayerLeave:
        case kMsgExitRequest: {
            // The three notices share one body layout, so one decode serves them and the id then
            // picks the driver call. Only the player's leaving also passes on the state value.
            CPersonStateMessage message;
            if (!Read(*this, message, id, body, bodySize)) return true;
            if (id == kMsgPersonOffline)
                m_peers.m_pDriver->OnPersonOffline(message.m_nPersonId);
            else if (id == kMsgPlayerLeave)
                m_peers.m_pDriver->OnPersonLeft(message.m_nPersonId, message.m_nState);
            else
                m_peers.m_pDriver->OnExitRequest(message.m_nPersonId);
            return true;
        }
        case kMsgWatcherLeave: {
            CWatcherLeaveMessage message;
            if (Read(*this, message, id, body, bodySize)) message.OnWatcherLeave(*this);
            return true;
        }
        case kMsgExitAnswer: {
            CExitAnswerMessage message;
            // The result is not needed: the answer has no effect here, and decoding serves just to
            // report a short body.
            Read(*this, message, id, body, bodySize);
            return true;
        }
        case kMsgExitRefused: {
            CExitRefusedMessage message;
            if (Read(*this, message, id, body, bodySize)) message.Execute(*this);
            return true;
        }
        case kMsgMagicAction: {
            CMagicActionMessage message;
            // Read stands first in the condition, so a short body is reported even when there is
            // no receiver for actions.
            if (Read(*this, message, id, body, bodySize) && m_peers.m_pActions != nullptr)
                m_peers.m_pActions->OnMagicAction(message);
            return true;
        }
        case kMsgMagicActionResult: {
            CMagicActionResultMessage message;
            if (Read(*this, message, id, body, bodySize)) message.Execute(*this);
            return true;
        }
        case kMsgPlayTime: {
            CPlayTimeMessage message;
            if (Read(*this, message, id, body, bodySize)) message.Execute(*this);
            return true;
        }
        case kMsgRefereeList: {
            // A list's arrival ends the start and login waits, whatever number of records it turns
            // out to hold.
            KillTimer(TIMER_STARTWAIT);
            KillTimer(TIMER_LOGIN);
            CListMessage list;
            list.NetToHost(length, body, bodySize);
            list.OnRefereeList(*this);
            return true;
        }
        case kMsgRefereeEnter:
            // Gets the raw body without going through Read, so the size check of the fixed records
            // does not apply on this path.
            OnRefereeEnter(*this, body, bodySize);
            return true;
        case kMsgRefereeLeave: {
            CPersonStateMessage message;
            if (Read(*this, message, id, body, bodySize)) message.OnRefereeLeave(*this);
            return true;
        }
        // List and enter messages have ids spread over families, which case labels cannot cover,
        // so the remaining ids are tested there.
        default:
            return DispatchList(id, length, body, bodySize);
    }
}

// Tries the families one after another; a negative index means the id is not in that family.
// Person lists, for example, are numbered 3106 + 50k, so 3156 has k = 1, and k selects the record
// layout. If no family matches, the result is false and the frame goes on to the chat pane.
bool COrvSessionDriver::DispatchList(uint16_t id, uint32_t length, const uint8_t* body,
                                     size_t bodySize) {
    int k = MessageFamilyIndex(id, kMsgPersonListBase);
    if (k >= 0) {
        KillTimer(TIMER_STARTWAIT);
        KillTimer(TIMER_LOGIN);
        CListMessage list;
        list.NetToHost(length, body, bodySize);
        list.OnPersonList(*this, WirePersonOfFamily(k));
        return true;
    }
    k = MessageFamilyIndex(id, kMsgPersonEnterBase);
    if (k >= 0) {
        // A single entering person leaves the start and login timers running, unlike the lists.
        // The index k goes along with the body.
        OnWatcherEnter(*this, k, body, bodySize);
        return true;
    }
    // Only membership matters here: avatar records have one size, so the index is not kept.
    if (MessageFamilyIndex(id, kMsgAvatarListBase) >= 0) {
        KillTimer(TIMER_STARTWAIT);
        KillTimer(TIMER_LOGIN);
        CListMessage list;
        list.NetToHost(length, body, bodySize);
        list.OnAvatarList(*this);
        return true;
    }
    // A single avatar has no effect.
    return MessageFamilyIndex(id, kMsgAvatarBase) >= 0;
}

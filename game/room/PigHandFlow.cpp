// CPigHandFlow: a hand from its start to its score, the recoveries and the text record.
#include "PigHandFlow.h"

#include "ChatMessageHeader.h"
#include "MessageHeader.h"
#include "NetPacket.h"
#include "PersonRecord.h"
#include "PigHandMessages.h"
#include "PigHandTexts.h"
#include "PigRecoverMessages.h"
#include "PlayTable.h"
#include "PrintfText.h"
#include "RoomTexts.h"
#include "ScoreRow.h"
#include "SessionPeers.h"
#include "SessionTransport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Takes a hand from its start message through deal, expose, plays and score, and rebuilds the same
// state from recovery records. Incoming messages reach the On... methods, which keep the table
// control's display and the rules control's view of the hand in step; the player's own ready sign,
// expose and plays leave through Send. Seat numbers from messages are turned into table positions
// (loc) before the controls see them. When a play cannot be sent, or the two controls disagree on
// the cards left, the flow asks for a reconnect and the recovery handlers refill both.
constexpr int kMaxSeats = 4;
// The status a person needs, besides sharing my desk, to be listed by SaveOneHand.
constexpr short kSeatedStatus = 4;
// The wire codes of the four exposable cards.
constexpr uint8_t kCodeHeartAce = 6, kCodeSpadeQueen = 51, kCodeDiamondJack = 44, kCodeClubTen = 41;
constexpr size_t kNameChars = 31;

// A card's rank as the text record writes it.
std::string RankText(int value) {
    switch (value) {
        case 17:
            return kTextRankSmallJoker;
        case 18:
            return kTextRankBigJoker;
        case 10:
            return kTextRankTen;
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            // Ranks without a name of their own are written as digits, so 7 gives "7".
            return std::to_string(value);
    }
}

}  // namespace

CPigHandFlow::CPigHandFlow(CPlayTable& table, IPlayTableHost& host, IPigHandHost& pig,
                           std::string recordName)
    : m_table(table), m_host(host), m_pig(pig), m_sRecordName(std::move(recordName)) {}

bool CPigHandFlow::IsPlayer() const { return m_table.GetSetup().m_bPlayer; }

short CPigHandFlow::SeatCount() const {
    // Keeps the seat loops inside the four-entry arrays: a setup of 6 seats gives 4, and a
    // negative number gives 0, which skips the loops.
    return static_cast<short>(std::clamp<int>(m_table.GetSetup().m_nSeatNum, 0, kMaxSeats));
}

// Rule: only inside a hand (my deal to its score) does a play of mine go anywhere.
bool CPigHandFlow::CanPlay() const { return IsPlayer() && m_table.IsInHand(); }

void CPigHandFlow::Debug(const std::string& text) { m_host.WriteDebugOutput(text.c_str()); }

void CPigHandFlow::Send(const CNetPacket& packet) {
    IOrvSock* socket = m_host.GetSocket();
    // A packet without a socket is dropped, not queued, and the keep-alive is not restarted for
    // it.
    if (socket == nullptr) {
        Debug("pig hand: nothing sent without a socket");
        return;
    }
    socket->Send(packet.GetData(), packet.GetSize());
    m_host.RestartKeepAlive();
}

// A zero ok means the start failed: the notice is shown, the closing begins and neither control is
// touched. Otherwise both controls get ready for the hand, and for a player StartDeal comes last.
// OnRecoverTable runs this with ok 1 to replay a start.
void CPigHandFlow::OnHandStart(short hand, short ok) {
    m_table.MarkHandStarted();
    if (ok == 0) {
        m_pig.SetLeaving();
        m_host.ShowTimedNotice(kTextNetworkGameOver, kNetworkGameOverMs);
        m_pig.CloseAfterFailedStart();
        return;
    }
    m_host.ClosePendingNotice();
    ITableControl* table = m_table.GetTableControl();
    IRulesControl* rules = m_table.GetRulesControl();
    if (table != nullptr) {
        if (!IsPlayer()) table->ResetTable();
        table->SetTrump(-1, 1);
        table->ShowControlButtons(1);
    }
    m_pig.ShowHandTrickNo(hand, 1);
    if (rules != nullptr) rules->SetHandNo(hand);
    m_pig.OnHandStarted();
    if (IsPlayer() && table != nullptr) table->StartDeal();
}

void CPigHandFlow::OnSeatCommand(short seat, short command) {
    // Whatever is not the version alarm counts as a start sign of the seat.
    if (command != CSeatCommandMessage::kCommandVersionAlarm) {
        ShowStartSign(seat);
        return;
    }
    m_pig.SetLeaving();
    // The formatted texts need a nickname and a user name, so a seat without a person record falls
    // back to the fixed texts.
    const CPersonRecord* person = m_table.SeatPlayer(seat);
    const std::string chat =
        person != nullptr ? PrintfText(kFormatVersionAlarmChat, person->nickname, person->username)
                          : std::string(kTextVersionAlarmChat);
    const std::string dialog = person != nullptr ? PrintfText(kFormatVersionAlarmDialog,
                                                              person->nickname, person->username)
                                                 : std::string(kTextVersionAlarmDialog);
    m_table.SendChat(CChatTextStyle{}, 0, chat.c_str());
    m_pig.EndForVersionAlarm(dialog.c_str());
}

void CPigHandFlow::ShowStartSign(short seat) {
    if (ITableControl* table = m_table.GetTableControl())
        table->StartGame(m_table.GetLocFromSeatNo(seat));
    // A player's score lines are not cleared here but in OnRequestDeal, when he reports ready
    // himself; a watcher never sends that command, so the sign of his seat does it.
    if (!IsPlayer() && seat == m_table.GetMySeat()) m_pig.ClearScoreLines();
}

void CPigHandFlow::ShowStartSigns(const CRecoverTableMessage& record) {
    ITableControl* table = m_table.GetTableControl();
    for (short seat = 0; seat < SeatCount(); ++seat) {
        const short mark = record.m_nStartMarks[seat];
        // OnRecoverTable has just run OnHandStart, which calls StartDeal for a player, so for my
        // seat a mark other than kMarkShowStart has to hide the start button again. The ready test
        // below is separate and applies to my seat too.
        if (seat == m_table.GetMySeat() && IsPlayer() && table != nullptr) {
            if (mark == CRecoverTableMessage::kMarkShowStart)
                table->StartDeal();
            else
                table->HideStartButton();
        }
        if (mark == CRecoverTableMessage::kMarkReady) ShowStartSign(seat);
    }
}

void CPigHandFlow::OnRequestDeal() {
    if (!IsPlayer()) return;
    const CPersonRecord* me = m_host.GetMe();
    if (me == nullptr) {
        Debug("pig hand: ready command without my record");
        return;
    }
    CSeatCommandMessage message;
    // The seat is worked out from my person record's desk and seat, where the expose and play
    // messages take m_table.GetMySeat() instead.
    message.m_nSeat = m_pig.GetJointSeatNo(me->deskno, me->seatno);
    message.m_nCommand = CSeatCommandMessage::kCommandReady;
    m_pig.ClearScoreLines();
    CMessageHeader header;
    CNetPacket packet;
    message.HostToNet(packet, header);
    Send(packet);
}

// Rule: every deal starts from empty hands in both controls.
void CPigHandFlow::OnDeal(short count, const uint8_t* codes, size_t codesSize) {
    ITableControl* table = m_table.GetTableControl();
    IRulesControl* rules = m_table.GetRulesControl();
    if (IsPlayer() && rules != nullptr) rules->StartDeal(-1, -1, -1);
    if (table != nullptr) table->DeleteAllFromMyHand();
    // Must be cleared before SendExpose can run below; still set from the previous deal, it would
    // hold back this deal's expose.
    m_bExposeSent = false;
    m_table.DealMyCards(count, codes, codesSize);
    // Asked after DealMyCards, so the answer concerns the new hand. 1 opens the choice on the
    // table and leaves the sending to the player; any other answer, including the 0 used when the
    // rules are missing, is settled at once with an empty expose.
    const short expose = rules != nullptr ? rules->IsExpose() : 0;
    if (rules != nullptr) rules->StartExpose();
    if (expose == 1) {
        if (table != nullptr) table->StartExpose(0);
        return;
    }
    if (table != nullptr) table->StartExpose(-1);
    // An expose of no cards is still a message and uses up the one allowed for this deal. A
    // watcher comes through here too, but SendExpose returns before sending for him.
    SendExpose(0, nullptr);
    m_host.ShowTimedNotice(kTextExposeWait, kExposeWaitMs);
}

// Rule: one expose of mine per deal; the table control's later Expose (its clock) is not sent.
void CPigHandFlow::SendExpose(short count, const exposeinfo* infos) {
    if (!IsPlayer()) return;
    if (m_bExposeSent) {
        Debug("pig hand: my expose was sent already for this deal");
        return;
    }
    // Set before Send, so the deal counts as answered even when no socket is there. OnDeal clears
    // it again, and OnRecoverHand sets it from the record.
    m_bExposeSent = true;
    CExposeMessage message;
    message.m_nSeat = m_table.GetMySeat();
    // Testing infos in the loop condition lets a null pointer with any count give an empty expose.
    for (short i = 0; infos != nullptr && i < count; ++i) {
        const exposeinfo& info = infos[i];
        // The colour becomes an index into the message, so it must lie in range. Entries with a
        // value of 0 or less are skipped, and a colour given twice keeps its last positive value.
        if (info.m_nColor >= 0 && info.m_nColor < CExposeMessage::kColours && info.m_nExpose > 0)
            message.m_nExpose[info.m_nColor] = info.m_nExpose;
    }
    CMessageHeader header;
    CNetPacket packet;
    message.HostToNet(packet, header);
    Send(packet);
}

void CPigHandFlow::OnExpose(const CExposeMessage& expose) {
    const short loc = m_table.GetLocFromSeatNo(expose.m_nSeat);
    exposeinfo infos[CExposeMessage::kColours] = {};
    short count = 0;
    for (int colour = 0; colour < CExposeMessage::kColours; ++colour) {
        // Packs the exposed colours to the front: values 0, 2, 1 for colours 0 to 2 become the
        // pairs (1, 2) and (2, 1), with count 2.
        if (expose.m_nExpose[colour] > 0)
            infos[count++] = exposeinfo{static_cast<int16_t>(colour), expose.m_nExpose[colour]};
    }
    if (ITableControl* table = m_table.GetTableControl())
        table->SetExposeCard(loc, count, count > 0 ? infos : nullptr);
    // The table control has been told of the empty expose, with a null pointer; the rules hear of
    // real ones only.
    if (count == 0) return;
    if (IRulesControl* rules = m_table.GetRulesControl()) rules->SetExposeCard(loc, count, infos);
}

void CPigHandFlow::OnStartPlay(short firstSeat) {
    if (ITableControl* table = m_table.GetTableControl()) table->StartChoice(-1);
    m_table.OnStartPlay(firstSeat);
}

void CPigHandFlow::OnPlayRequest(short count, const card* cards) {
    if (!CanPlay()) return;
    IRulesControl* rules = m_table.GetRulesControl();
    // This is a check while the player is choosing, and nothing is sent. Missing rules count as an
    // illegal play, so sending is then disabled.
    const short legal = rules != nullptr ? rules->IsChuPai(count, cards) : 0;
    if (ITableControl* table = m_table.GetTableControl()) table->EnableSend(legal != 0 ? 1 : 0);
}

void CPigHandFlow::OnSendCard(short count, const card* cards) {
    if (!CanPlay()) return;
    // The rules receive the play before SendPlayedCards asks them for the next player, the
    // comparison and the cards left. AutoPlay keeps the same order.
    if (IRulesControl* rules = m_table.GetRulesControl()) rules->SetMyReceiveCards(0, count, cards);
    SendPlayedCards(count, cards);
}

// Rule: a play of other than one card, or one the rules reject now, is never sent: the
// connection is rebuilt and the recovery restores the table.
void CPigHandFlow::SendPlayedCards(short count, const card* cards) {
    if (!CanPlay()) return;
    IRulesControl* rules = m_table.GetRulesControl();
    if (count != 1 || cards == nullptr || rules == nullptr) {
        Debug(PrintfText("pig hand: a play of %d cards is not sent; reconnecting", count));
        m_pig.Reconnect();
        return;
    }
    const short nextLoc = rules->GetNextPlayer();
    const short maxLoc = rules->Compare(0);
    const short left = rules->GetLeftNum();
    CPlayCardsMessage message;
    message.m_nSeat = m_table.GetMySeat();
    message.m_nCount = count;
    message.m_nMaxSeat = m_table.GetSeatNoFromLoc(maxLoc);
    // -1 means that no player follows; it is not a table position, so it goes out unconverted.
    message.m_nNextSeat = nextLoc == -1 ? -1 : m_table.GetSeatNoFromLoc(nextLoc);
    message.m_nLeft = left;
    // The last check before encoding: a rejected play leaves here with no packet sent, so the
    // reconnect starts from what the server already knows.
    if (rules->IsChuPai(count, cards) == 0) {
        Debug("pig hand: the rules reject my play at sending; reconnecting");
        m_pig.Reconnect();
        return;
    }
    uint8_t codes[CPlayCardsMessage::kMaxCards] = {};
    short encoded = 0;
    m_table.Encode(std::vector<card>(cards, cards + count), codes, sizeof codes, encoded);
    // Copies the encoded length, but no more than kMaxSentCodes codes.
    std::memcpy(message.m_codes, codes,
                std::min<size_t>(encoded, CPlayCardsMessage::kMaxSentCodes));
    CMessageHeader header;
    CNetPacket packet;
    message.HostToNet(packet, header);
    Send(packet);
}

// Rule: with no card left there is nothing to play; the rules finding none while cards remain
// rebuilds the connection.
void CPigHandFlow::AutoPlay() {
    if (!CanPlay()) return;
    IRulesControl* rules = m_table.GetRulesControl();
    if (rules == nullptr) return;
    const std::vector<card> cards = rules->AutoSendCards();
    const short count = static_cast<short>(cards.size());
    // The rules are given the result even when it is empty, then with count 0 and a null pointer.
    // Only after that is it decided whether to send, stop or reconnect.
    rules->SetMyReceiveCards(0, count, cards.empty() ? nullptr : cards.data());
    if (count > 0) {
        SendPlayedCards(count, cards.data());
        return;
    }
    if (rules->GetLeftNum() <= 0) {
        Debug("pig hand: automatic play with no card left");
        return;
    }
    Debug("pig hand: the rules find no automatic play; reconnecting");
    m_pig.Reconnect();
}

void CPigHandFlow::PlaySoundOfPlay(short count, const uint8_t* codes, size_t codesSize) {
    // The number of codes examined: 0 for a null pointer, otherwise the smallest of the count (a
    // negative one taken as 0), the buffer's size and 2. With a count of 1 and a 10-byte buffer,
    // one code is read.
    const size_t n =
        codes == nullptr
            ? 0
            : std::min<size_t>({size_t(std::max<short>(count, 0)), codesSize, size_t(2)});
    auto holds = [&](uint8_t code) { return std::find(codes, codes + n, code) != codes + n; };
    // The order of the tests is the priority, since one sound is played per call: if the codes
    // hold both 44 and 6, the heart ace's wave is heard. Without a match the skin's ordinary send
    // sound plays.
    if (holds(kCodeHeartAce))
        m_pig.PlayOwnWave(kWaveHeartAce);
    else if (holds(kCodeSpadeQueen))
        m_pig.PlayOwnWave(kWaveSpadeQueen);
    else if (holds(kCodeDiamondJack))
        m_pig.PlayOwnWave(kWaveDiamondJack);
    else if (holds(kCodeClubTen))
        m_pig.PlayOwnWave(kWaveClubTen);
    else
        m_table.PlaySkinSound("IDW_SEND");
}

void CPigHandFlow::OnCardsPlayed(short seat, short maxSeat, short nextSeat, short count,
                                 const uint8_t* codes, size_t codesSize) {
    // The table takes in the play first; the comparison of the two card counts at the end needs
    // both controls to have handled it.
    m_table.OnSeatCards(seat, maxSeat, nextSeat, count, codes, codesSize);
    PlaySoundOfPlay(count, codes, codesSize);
    const short mySeat = m_table.GetMySeat();
    if (!IsPlayer()) return;
    if (nextSeat == mySeat) m_table.PlaySkinSound("IDW_ISYOU");
    if (seat != mySeat) return;
    IRulesControl* rules = m_table.GetRulesControl();
    ITableControl* table = m_table.GetTableControl();
    if (rules == nullptr || table == nullptr) return;
    const short rulesCount = rules->GetLeftNum();
    const short tableCount = table->GetHandNum();
    // Reached only for my own play as a player. The rules and the table must agree on the cards
    // left: 12 against 12 returns here, while 12 against 13 means one of them has lost track, and
    // the reconnect brings the hand back from the server.
    if (rulesCount == tableCount) return;
    Debug(PrintfText("Receivesend %d,tablenum=%d", rulesCount, tableCount));
    m_pig.Reconnect();
}

// The live form: both controls start a new trick at the scoring seat's position, then the shared
// part shows the cards. OnRecoverPlay calls the shared part directly, because it sets up the
// current trick itself and old tricks must not start new ones.
void CPigHandFlow::OnScoreCards(const CScoreCardsMessage& score) {
    const short loc = m_table.GetLocFromSeatNo(score.m_nSeat);
    if (IRulesControl* rules = m_table.GetRulesControl()) rules->StartOneTrick(loc);
    if (ITableControl* table = m_table.GetTableControl()) table->StartOneTrick(loc);
    OnScoreCardsInRecover(score);
}

void CPigHandFlow::OnScoreCardsInRecover(const CScoreCardsMessage& score) {
    // With no scoring cards there is neither a sound nor a score line.
    if (score.m_nCount <= 0) return;
    m_table.PlaySkinSound("IDW_ADDSCORE");
    std::vector<card> cards;
    m_table.Decode(score.m_nCount, score.m_codes, sizeof score.m_codes, cards);
    const CPersonRecord* person = m_table.SeatPlayer(score.m_nSeat);
    if (person == nullptr) return;
    m_pig.ShowScoreLine(PrintfText("%s", person->nickname).c_str(), score.m_nSeat,
                        static_cast<short>(cards.size()), cards.data());
}

void CPigHandFlow::OnHandScore(const CHandScoreMessage& score) {
    ITableControl* table = m_table.GetTableControl();
    if (table != nullptr) table->StartChoice(-1);
    // Indexed by table position, not by seat; -1 leaves a position unmarked.
    int16_t pigFlags[kMaxSeats] = {-1, -1, -1, -1};
    for (short seat = 0; seat < SeatCount(); ++seat) {
        CPersonRecord* person = m_table.SeatPlayer(seat);
        if (person == nullptr) continue;
        ScoreRow row{};
        // Copies at most 31 bytes. memcpy adds no terminator, so the zeros after the name come
        // from the initialised row.
        std::memcpy(row.m_szName, person->nickname,
                    strnlen(person->nickname, kNameChars));  // the table cuts at a character
        row.m_nHandScore = score.Get(CHandScoreMessage::kRowHand, seat);
        row.m_nTotal = score.Get(CHandScoreMessage::kRowTotal, seat);
        row.m_nWins = score.Get(CHandScoreMessage::kRowWins, seat);
        row.m_nLosses = score.Get(CHandScoreMessage::kRowLosses, seat);
        row.m_nDraws = score.Get(CHandScoreMessage::kRowDraws, seat);
        row.m_nPigScore = score.Get(CHandScoreMessage::kRowPig, seat);
        // The person record takes over the new totals before RefreshPersonList runs below, so the
        // list is refreshed from current figures.
        person->gamescore = row.m_nTotal;
        person->winnum = row.m_nWins;
        person->losenum = row.m_nLosses;
        person->equalnum = row.m_nDraws;
        if (table != nullptr) table->SetScoreInfo(kMaxSeats, seat, &row);
        const short loc = m_table.GetLocFromSeatNo(seat);
        // A negative hand score marks the player's position. With -100, 0, 50 and 50 for seats 0
        // to 3, only the position of seat 0 becomes 1. The range test guards the index against a
        // seat without a valid position.
        if (row.m_nHandScore < 0 && loc >= 0 && loc < kMaxSeats) pigFlags[loc] = 1;
    }
    m_host.ClosePendingNotice();
    m_pig.RefreshPersonList();
    m_table.MarkHandScored();
    // The person records, the list and the table's hand state are up to date by now, with or
    // without a table control; what follows is display.
    if (table == nullptr) return;
    table->SetPigLoc(kMaxSeats, pigFlags);
    table->ShowScoreInfo(1);
    table->StartChoice(-1);
}

// Rule: 641 ends the recovery as 643 and 647 do, so the next deal is not dropped.
void CPigHandFlow::OnRecoverTable(const CRecoverTableMessage& record) {
    m_pig.EndRecovery();
    if (ITableControl* table = m_table.GetTableControl()) table->SetTrump(-1, 1);
    m_pig.ShowHandNo(record.m_nHandNo);
    OnHandStart(record.m_nHandNo, 1);
    ShowStartSigns(record);
    if (ITableControl* table = m_table.GetTableControl()) table->Repaint();
}

// Both hands are emptied before cards are added, so a recovery over a table that still holds cards
// does not double them. The rules are refilled for a player only, the table control for a watcher
// too; an empty list just clears.
void CPigHandFlow::RefillHands(const std::vector<card>& cards) {
    const short count = static_cast<short>(cards.size());
    IRulesControl* rules = m_table.GetRulesControl();
    if (IsPlayer() && rules != nullptr) {
        rules->DeleteAllFromMyHand();
        if (count > 0) rules->AddCardsToMyHand(count, cards.data());
    }
    if (ITableControl* table = m_table.GetTableControl()) {
        table->DeleteAllFromMyHand();
        if (count > 0) table->AddCardsToMyHandWithSort(count, cards.data());
    }
}

void CPigHandFlow::OnRecoverHand(const CRecoverHandMessage& record) {
    m_host.ClosePendingNotice();
    m_pig.EndRecovery();
    m_table.MarkHandRunning();
    ITableControl* table = m_table.GetTableControl();
    IRulesControl* rules = m_table.GetRulesControl();
    if (rules != nullptr) rules->StartExpose();
    if (table != nullptr) table->SetTrump(-1, 1);
    m_pig.ShowHandNo(record.m_nHandNo);
    if (rules != nullptr) rules->StartDeal(-1, -1, -1);
    m_bExposeSent = false;
    std::vector<card> hand;
    m_table.Decode(record.m_hand.m_nCount, record.m_hand.m_codes, sizeof record.m_hand.m_codes,
                   hand);
    RefillHands(hand);
    if (table != nullptr) table->StartExpose(-1);
    if (rules != nullptr) rules->StartExpose();
    // Tells whether the record already holds an expose from my seat, in which case none may be
    // sent again.
    bool mine = false;
    for (const CExposeMessage& expose : record.m_expose) {
        if (expose.IsEmptyRecord()) continue;
        OnExpose(expose);
        if (expose.m_nSeat == m_table.GetMySeat()) mine = true;
    }
    // The flag follows the record: with my expose in it, a later one from the table control is
    // held back. Without it, the choice made in OnDeal is repeated for the refilled hand, either
    // opening the expose on the table or sending an empty one.
    m_bExposeSent = mine;
    if (!mine) {
        if (rules != nullptr && rules->IsExpose() == 1) {
            if (table != nullptr) table->StartExpose(0);
        } else {
            if (table != nullptr) table->StartExpose(-1);
            SendExpose(0, nullptr);
        }
    }
    if (table != nullptr) table->Repaint();
}

// The dealt cards minus the played ones, each played card taking the first equal card.
static std::vector<card> CardsLeft(std::vector<card> dealt, const std::vector<card>& played) {
    for (const card& gone : played) {
        auto same = [&](const card& c) {
            return c.m_nColor == gone.m_nColor && c.m_nValue == gone.m_nValue;
        };
        auto found = std::find_if(dealt.begin(), dealt.end(), same);
        // Erasing one card per played card matters when equal cards exist: 5, 5, 9 minus one 5
        // leaves 5, 9. A played card that was not dealt changes nothing.
        if (found != dealt.end()) dealt.erase(found);
    }
    return dealt;
}

// Rebuilds a hand in mid-play, and the order counts: both controls are reset, the hands refilled,
// the exposes and score lines restored, then the colours already led, and at last the plays of the
// current trick. OnExpose is shared with the live hand, while tricks and plays go through the
// rules' own recovery calls.
void CPigHandFlow::OnRecoverPlay(const CRecoverPlayMessage& record) {
    m_host.ClosePendingNotice();
    m_pig.EndRecovery();
    m_table.MarkHandRunning();
    ITableControl* table = m_table.GetTableControl();
    IRulesControl* rules = m_table.GetRulesControl();
    // The recovery is already ended and the hand marked as running, so a missing control skips the
    // rebuilding but does not leave the recovery open.
    if (table == nullptr || rules == nullptr) return;
    table->StartOneHand();
    table->SetAutoSend(0);
    rules->StartOneHandInRecover();
    table->SetTrump(-1, 1);
    m_pig.ShowHandNo(record.m_nHandNo);
    rules->StartDeal(-1, -1, -1);

    // Rule: both hands are the dealt cards minus the played ones (empty when equal in number).
    std::vector<card> dealt, played;
    m_table.Decode(record.m_dealt.m_nCount, record.m_dealt.m_codes, CHandString::kWidth, dealt);
    m_table.Decode(record.m_played.m_nCount, record.m_played.m_codes, CHandString::kWidth, played);
    const std::vector<card> left =
        dealt.size() == played.size() ? std::vector<card>() : CardsLeft(dealt, played);
    RefillHands(left);
    if (IsPlayer() && !left.empty()) rules->DeleteCardsFromMyHand(0, nullptr);  // regrouped

    table->StartExpose(-1);
    rules->StartExpose();
    for (const CExposeMessage& expose : record.m_expose)
        if (!expose.IsEmptyRecord()) OnExpose(expose);
    m_pig.ClearScoreLines();
    for (const CScoreCardsMessage& score : record.m_scores)
        if (!score.IsEmptyRecord()) OnScoreCardsInRecover(score);

    const short seats = SeatCount();
    // When the record names no leader, the seat whose turn it is counts as leader. If that is -1
    // as well, no play matches it and the trick starts with position -1.
    const short leader = record.m_nLeader != -1 ? record.m_nLeader : record.m_nTurn;
    // The colour led: the first card of the leader's play, when the flag says it is led.
    short ledColour = -1;
    // Without the record's flag the loop does not run and ledColour stays -1.
    for (short i = 0; i < seats && record.HasLedColour(); ++i) {
        const CPlayCardsMessage& play = record.m_plays[i];
        if (play.IsEmptyRecord() || play.m_nSeat != leader) continue;
        std::vector<card> cards;
        m_table.Decode(play.m_nCount, play.m_codes, sizeof play.m_codes, cards);
        // The colour indexes sent and m_nColourDone below, so a value outside 0 to 3 is not taken.
        if (!cards.empty() && cards[0].m_nColor >= 0 && cards[0].m_nColor < kMaxSeats)
            ledColour = static_cast<short>(cards[0].m_nColor);
    }
    // Rule: as in a live hand, the colour led counts as sent; it is the first send only when no
    // trick led in it has ended yet.
    int16_t sent[kMaxSeats];
    std::copy(record.m_nColourDone, record.m_nColourDone + kMaxSeats, sent);
    // Read from the record, because the next line changes the copy. With colour 2 led and done
    // flags 1, 0, 0, 0, sent becomes 1, 0, 1, 0 and ledDone is false, so the rules get 2 as first
    // send; had flag 2 been set already, they would get -1.
    const bool ledDone = ledColour >= 0 && record.m_nColourDone[ledColour] != 0;
    if (ledColour >= 0) sent[ledColour] = 1;
    rules->SetSendedColor(kMaxSeats, sent);

    table->ClearAllSend();
    table->SetTrickNo(record.m_nTrickNo);
    rules->StartOneTrickInRecover(record.m_nTrickNo,
                                  leader >= 0 ? m_table.GetLocFromSeatNo(leader) : -1);
    for (short i = 0; i < seats; ++i) {
        const CPlayCardsMessage& play = record.m_plays[i];
        if (play.IsEmptyRecord()) continue;
        std::vector<card> cards;
        m_table.Decode(play.m_nCount, play.m_codes, sizeof play.m_codes, cards);
        // Set just before the leader's own cards are handed to the rules, so they have the value
        // when that play arrives.
        if (play.m_nSeat == leader) rules->SetFirstSend(ledDone ? -1 : ledColour);
        const short loc = m_table.GetLocFromSeatNo(play.m_nSeat);
        const short n = static_cast<short>(cards.size());
        rules->SetRecvCardsInRecover(loc, m_table.GetLocFromSeatNo(play.m_nMaxSeat), -1, n,
                                     cards.data());
        table->SetRecvCards(loc, n, cards.data(), 0, 1, 0, 0);
    }
    // Rule: after the plays, which each set the trick's winner.
    const int highest = record.GetHighestPlay();
    // highest indexes m_plays, so it is checked first; out of range, the winner left by the
    // replayed plays stands.
    if (highest >= 0 && highest < seats)
        rules->SetMaxLocInOneTrick(m_table.GetLocFromSeatNo(record.m_plays[highest].m_nMaxSeat));
    // With a turn of -1 nobody is to play, and no choice is started.
    if (record.m_nTurn != -1) table->StartChoice(m_table.GetLocFromSeatNo(record.m_nTurn));
    table->Repaint();
}

void CPigHandFlow::SaveOneHand() {
    if (m_pig.IsReviewMode()) return;
    const CPersonRecord* me = m_host.GetMe();
    // Without my record the desk is -1, so no person at a real desk is listed, but the plays are
    // still written.
    const short desk = me != nullptr ? me->deskno : -1;
    std::string text;
    for (const CPersonRecord* person : m_host.GetApp().GetPersons()) {
        if (person == nullptr || person->status != kSeatedStatus || person->deskno != desk)
            continue;
        text += PrintfText(kFormatRecordPerson, person->deskno, person->seatno, person->nickname,
                           person->username);
    }
    for (const CPlayRecord& play : m_table.GetPlayRecords()) {
        std::string cards;
        // Ranks only, joined without suits or separators: 14 and 12 give "AQ".
        for (const card& c : play.m_cards) cards += RankText(c.m_nValue);
        text += PrintfText(kFormatRecordPlay, play.m_nHand, play.m_nTrick, play.m_nSeat,
                           static_cast<int>(play.m_cards.size()), cards.c_str());
    }
    // The whole text is built first and appended in one call, whose result picks the message
    // shown.
    m_host.ShowMessageBox(m_pig.AppendToFile(m_sRecordName, text) ? kTextSaved : kTextSaveFailed);
}

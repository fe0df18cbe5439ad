// CPigHandFlow: the pig game's course of a hand over the play table: hand start, ready signs,
// deal and expose phase, my plays (checked, automatic), the plays shown with their sounds, trick
// ends, the hand's score, the rebuilding of a running table after a reconnection (641, 643,
// 647), the seat command rule with the version alarm and the text record of a hand. Portable:
// the table driver is its host on Windows; the native tests drive it over recording fakes.
#pragma once

#include "Card.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPlayTable;
class IPlayTableHost;
struct CExposeMessage;
struct CHandScoreMessage;
struct CRecoverHandMessage;
struct CRecoverPlayMessage;
struct CRecoverTableMessage;
struct CScoreCardsMessage;

// What the hand flow asks of the table driver beyond the play table's host.
class IPigHandHost {
public:
    // Closes the socket and connects again: the recovery messages then restore the table.
    virtual void Reconnect() = 0;
    // The table is ending: the session's timers stop.
    virtual void SetLeaving() = 0;
    // The game ends by a network failure: leaving, the main window closes after TIMER_CLOSE.
    virtual void CloseAfterFailedStart() = 0;
    // A recovery message (643, 647) ends the recovery: ordinary messages are handled again.
    virtual void EndRecovery() = 0;
    // A hand starts: the exit requests of the last hand are forgotten.
    virtual void OnHandStarted() = 0;
    virtual short GetJointSeatNo(short desk, short seat) = 0;
    // One of the program's own WAVE resources, whatever the sound switch.
    virtual void PlayOwnWave(unsigned resourceId) = 0;
    // The score board.
    virtual void ShowHandNo(short hand) = 0;
    virtual void ShowHandTrickNo(short hand, short trick) = 0;
    virtual void ClearScoreLines() = 0;
    virtual void ShowScoreLine(const char* text, short seat, short count, const card* cards) = 0;
    virtual void RefreshPersonList() = 0;
    // The version alarm: leaving, the message dialog whose confirmation closes the main window,
    // the table left and the socket closed.
    virtual void EndForVersionAlarm(const char* dialogText) = 0;
    virtual bool IsReviewMode() = 0;
    // Appends text to the file (created when missing); false when it cannot be written.
    virtual bool AppendToFile(const std::string& path, const std::string& text) = 0;

protected:
    ~IPigHandHost() = default;
};

class CPigHandFlow {
public:
    // The program's own sounds of the four special cards.
    enum : unsigned {
        kWaveHeartAce = 210,
        kWaveSpadeQueen = 211,
        kWaveDiamondJack = 212,
        kWaveClubTen = 213
    };
    // recordName: the text record's file name, "<program folder>\<day>_<hour>_<minute>.txt".
    CPigHandFlow(CPlayTable& table, IPlayTableHost& host, IPigHandHost& pig,
                 std::string recordName);

    // 601: a hand starts (ok not 0) or the game ends by a network failure.
    void OnHandStart(short hand, short ok);
    // 602 received: the ready sign, or command 99 the version alarm.
    void OnSeatCommand(short seat, short command);
    void ShowStartSign(short seat);
    void OnRequestDeal();
    // 606: my dealt hand (codesSize: the message's code field).
    void OnDeal(short count, const uint8_t* codes, size_t codesSize);
    // The table control's Expose event (and the deal without exposable cards: none).
    void SendExpose(short count, const exposeinfo* infos);
    void OnExpose(const CExposeMessage& expose);
    // 621: every clock stops, then the framework's start of play.
    void OnStartPlay(short firstSeat);
    // The table control's RequestSend and SendCard events.
    void OnPlayRequest(short count, const card* cards);
    void OnSendCard(short count, const card* cards);
    void SendPlayedCards(short count, const card* cards);
    // My clock ran out.
    void AutoPlay();
    // 622, my own play included.
    void OnCardsPlayed(short seat, short maxSeat, short nextSeat, short count, const uint8_t* codes,
                       size_t codesSize);
    void OnScoreCards(const CScoreCardsMessage& score);
    void OnHandScore(const CHandScoreMessage& score);
    void OnRecoverTable(const CRecoverTableMessage& record);
    void OnRecoverHand(const CRecoverHandMessage& record);
    void OnRecoverPlay(const CRecoverPlayMessage& record);
    // The table control's SaveOneHand event: the text record of the hand, appended.
    void SaveOneHand();

    const std::string& GetRecordName() const { return m_sRecordName; }

private:
    void ShowStartSigns(const CRecoverTableMessage& record);
    void OnScoreCardsInRecover(const CScoreCardsMessage& score);
    void PlaySoundOfPlay(short count, const uint8_t* codes, size_t codesSize);
    // Rules control and table control hands emptied, then the cards in both (none: empty).
    void RefillHands(const std::vector<card>& cards);
    bool IsPlayer() const;
    short SeatCount() const;
    // The play can be made only inside a hand; otherwise nothing happens.
    bool CanPlay() const;
    void Send(const class CNetPacket& packet);
    void Debug(const std::string& text);

    CPlayTable& m_table;
    IPlayTableHost& m_host;
    IPigHandHost& m_pig;
    std::string m_sRecordName;
    bool m_bExposeSent = false;  // my 611 of this deal
};

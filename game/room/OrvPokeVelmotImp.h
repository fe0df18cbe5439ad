// COrvPokeVelmotImp: the table driver (the table window's play table), so far its session part:
// it owns the session engine, hands it the socket control's events and the table window's
// timers, and answers what the session asks of the table.
//
// Not built yet, and marked "partial" where the session reaches them: the table control and the
// rules control with the play table's game messages, the avatars and magic actions (the
// Partial* stand-ins record what they receive) and the skin sounds. Leaving and exit requests are
// CTableLeave's (TableLeave.h).
// The chat and person-list panes are the game manager's, handed over by SetPanes.
#pragma once

#include "DriverReviewPorts.h"
#include "JointSeats.h"
#include "LobbyPersons.h"
#include "OrvChatImp.h"
#include "OrvPersonListImp.h"
#include "OrvSessionDriver.h"
#include "PartialPeers.h"
#include "TableLeave.h"
#include "TableNotices.h"
#include "TrickReview.h"

#include <windows.h>
#include <oaidl.h>

#include <memory>
#include <string>
#include <vector>

class CLobbySettings;
class COrvSockDispatch;

class COrvPokeVelmotImp : public IOrvPokeVelmot, public ITableLeaveHost {
public:
    // app: the lobby's data, which holds the persons and the server address.
    explicit COrvPokeVelmotImp(CLobbySettings& app);
    virtual ~COrvPokeVelmotImp();
    COrvPokeVelmotImp(const COrvPokeVelmotImp&) = delete;
    COrvPokeVelmotImp& operator=(const COrvPokeVelmotImp&) = delete;

    // The table window is the parent of the dialogs and its timers are the session's. Shows the
    // connecting notice outside review mode. Gives 1 (the controls are not created yet).
    int Create(HWND parent, ITableTimers& timers);
    // The game manager's table settings, given before Create.
    void SetTableSettings(const CSessionSettings& settings, const CJointSeats& seats);
    // The socket control's dispatch interface (the driver holds its own reference); the session
    // starts working on it.
    void SetSocket(IDispatch* socket);
    void SetDialogColors(const CDialogColors& colours);
    // The game manager's chat pane (none in review mode) and person list, given before
    // SetSocket; the session offers them its messages.
    void SetPanes(COrvChatImp* chat, COrvPersonListImp* personList);
    // The folder of the dialogs' images.
    std::string GetImageFolder() const;

    // The first connection and every reconnection.
    virtual void ConnectServer();
    // The socket control's events, through the table window's sink.
    void OnSockConnect(short result);
    virtual void OnReceiveData(const uint8_t* data, size_t length);
    // Every table-window timer the window does not keep.
    virtual void OnTableTimer(unsigned id);
    void RestartKeepAlive();

    // The session's state, read by the main frame's close rules and by tests.
    COrvSessionDriver* GetSession() const { return m_pSession.get(); }
    bool IsLeaving() const { return m_pSession && m_pSession->IsLeaving(); }
    bool IsReconnecting() const { return m_pSession && m_pSession->IsReconnecting(); }
    // The last start result of the server (-1 none yet) and how many have come.
    short GetLastStartResult() const { return m_nLastStartResult; }
    int GetStartResultCount() const { return m_nStartResultCount; }
    CTableNotices* GetNotices() const { return m_pNotices.get(); }

    // IOrvPokeVelmot
    CPersonRecord* GetMe() override;
    short GetRealDeskNo(short desk, short seat) override;
    short GetJointSeatNo(short desk, short seat) override;
    short GetDeskSeatNo(short desk, short jointSeat) override;
    void OnStartResult(short code) override;
    void OnLoginRefused() override;
    void OnPersonOffline(uint32_t personId) override;
    void OnPersonLeft(uint32_t personId, short reason) override;
    void OnExitRequest(uint32_t personId) override;
    void UpdateSeat(short loc) override;
    void CloseGame() override;
    void AddChatLine(const CChatTextStyle& style, const char* text) override;
    void ShowChatText(const char* text, int16_t firstMark, int16_t secondMark,
                      const CActionItem* item) override;
    void PlaySkinSound(const char* name) override;
    int GetHeadIconCount() override { return 0; }
    void SetCountedPlayer(bool player) override { m_bCountedPlayer = player; }
    void OnGameMessage(uint16_t id, const uint8_t* body, size_t size) override;
    // Review mode's step timer: the next stored play, and whether plays remain.
    bool OnReviewStep() override { return ReviewStepForward(); }

    // The trick history and the review of a stored hand (CTrickReview holds them; the play table
    // gives it the controls' and boards' ports and keeps its play records).
    virtual void ShowHistoryTrick() { m_review.ShowHistoryTrick(); }
    virtual void StartTrickWithHistory(short firstLoc) { m_review.StartTrickWithHistory(firstLoc); }
    virtual void PreTrick() { m_review.PreTrick(); }
    virtual void NextTrick() { m_review.NextTrick(); }
    virtual void SaveOneHand() { m_review.SaveOneHand(); }
    virtual void LoadReview() { m_review.LoadReview(); }
    virtual void ReviewStepBack() { m_review.ReviewStepBack(); }
    virtual bool ReviewStepForward() { return m_review.ReviewStepForward(); }
    virtual void ReviewTrickBack() { m_review.ReviewTrickBack(); }
    virtual void ReviewTrickForward() { m_review.ReviewTrickForward(); }
    virtual void ReviewShowPlay(const CPlayRecord& play) { m_review.ReviewShowPlay(play); }
    virtual void ReviewSeatCards(short seat, std::vector<card>& cards) {
        m_review.ReviewSeatCards(seat, cards);
    }
    virtual void ShowBoardName(short seat, long count, const card* cards) {
        m_review.ShowBoardName(seat, count, cards);
    }
    virtual void ShowMyHand(std::vector<card> cards) { m_review.ShowMyHand(std::move(cards)); }
    CTrickReview& GetReview() { return m_review; }
    CDriverReviewPorts& GetReviewPorts() { return m_reviewPorts; }

    // Partial: what reached the components that are not built yet.
    struct CPartialRecord {
        std::vector<uint16_t> m_gameMessageIds;  // the play table's messages
        std::vector<short> m_updatedSeats;       // the table control's seats
    };
    const CPartialRecord& GetPartialRecord() const { return m_partial; }
    // A hand has started at this table (the play table sets it; it is not built yet).
    bool IsGameStarted() const { return m_bGameStarted; }

    // Leaving, exit requests and their answers (the leave dialog and the exit question use it).
    CTableLeave& GetLeave() { return m_leave; }
    // The table window's exit question (CExitTimerDialog), given after Create; none: questions
    // are only written to the debugger output.
    void SetExitQuestions(IExitQuestions* questions) { m_pExitQuestions = questions; }
    // A hand is running for me (the play table sets it at the hand's start and end).
    bool IsInHand() const { return m_bInHand; }
    void SetInHand(bool inHand) { m_bInHand = inHand; }
    // The sound switch (1 on, 0 off), read from the user's settings at start-up.
    int GetSoundFlag() const { return m_bSoundOn; }
    void SetSoundFlag(int on) { m_bSoundOn = on; }

    // ITableLeaveHost
    bool IsCountedPlayer() override { return m_bCountedPlayer; }
    bool IsDealing() override { return false; }
    void OpenExitQuestion(const CExitQuestion& question) override;
    void CloseExitQuestion() override;

private:
    void Trace(const char* format, ...);

    CLobbySettings& m_app;
    CSessionSettings m_settings;
    CJointSeats m_seats;
    HWND m_parent = nullptr;
    ITableTimers* m_pTimers = nullptr;
    std::unique_ptr<CTableNotices> m_pNotices;
    std::unique_ptr<COrvSockDispatch> m_pSocket;
    CLobbyPersons m_persons;
    COrvChatImp* m_pChat = nullptr;
    COrvPersonListImp* m_pPersonList = nullptr;
    CPartialAvatars m_avatars;
    CPartialActions m_actions;
    std::unique_ptr<COrvSessionDriver> m_pSession;
    short m_nLastStartResult = -1;
    int m_nStartResultCount = 0;
    bool m_bCountedPlayer = false;
    bool m_bGameStarted = false;
    bool m_bInHand = false;
    int m_bSoundOn = 1;
    IExitQuestions* m_pExitQuestions = nullptr;
    // After the session, which it calls; it is told when the session is replaced.
    CTableLeave m_leave{*this, nullptr};
    CPartialRecord m_partial;
    CDriverReviewPorts m_reviewPorts;
    CTrickReview m_review;
};

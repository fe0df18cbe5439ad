// COrvPokeVelmotImp: the table driver (the table window's play table). It owns the session
// engine, hands it the socket control's events and the table window's timers, and answers what
// the session asks of the table; it hosts the table and rules controls through its play table
// (CPlayTable), whose host it is. The game's CPigVelmotImp creates the two controls.
//
// Not built yet, and marked "partial" where the session reaches them: the play table's game
// messages. Leaving and exit requests are CTableLeave's (TableLeave.h); the avatar and
// magic-action catalogues and the picker are its own (OrvPokeMagicActions.cpp). The chat,
// score-board and person-list panes are the game manager's, handed over by SetPanes and
// AttachShowBoards.
#pragma once

#include "Action_Manager.h"
#include "Avact_Manager.h"
#include "DriverReviewPorts.h"
#include "JointSeats.h"
#include "LobbyPersons.h"
#include "OrvChatImp.h"
#include "OrvPersonListImp.h"
#include "MagicActionTable.h"
#include "OrvSessionDriver.h"
#include "PairDeskHost.h"
#include "PlayTable.h"
#include "PlayTableReviewPorts.h"
#include "TableLeave.h"
#include "TableNotices.h"
#include "TrickReview.h"
#include "WinCatalogueFiles.h"

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CControlContainer;
class CLobbySettings;
class COrvPokeShowBoardImp;
class COrvSockDispatch;

class CActionSelectDlg;
class CActionWordDlg;

class COrvPokeVelmotImp : public IOrvPokeVelmot,
                          public ITableLeaveHost,
                          public IMagicActionTable,
                          protected IPlayTableHost {
public:
    // app: the lobby's data, which holds the persons and the server address.
    explicit COrvPokeVelmotImp(CLobbySettings& app);
    virtual ~COrvPokeVelmotImp();
    COrvPokeVelmotImp(const COrvPokeVelmotImp&) = delete;
    COrvPokeVelmotImp& operator=(const COrvPokeVelmotImp&) = delete;

    // The table window is the parent of the dialogs and of the two controls (made in its
    // container) and its timers are the session's. Shows the connecting notice outside review
    // mode, then creates and sets up the table and rules controls. 1 when both exist, else 0.
    int Create(HWND parent, CControlContainer& controls, ITableTimers& timers);
    // What the table control is set up with (the skin's pieces, the lobby's values), before Create.
    void SetPlayTableSetup(const CPlayTableSetup& setup);
    // The score board and, in review mode, the hand show board (else null).
    void AttachShowBoards(COrvPokeShowBoardImp* board, COrvPokeShowBoardImp* handBoard);
    // The person-list element's head icons (may be null: no icons).
    void SetHeadIcons(const IHeadIconSource* icons) { m_playTable.SetHeadIcons(icons); }
    // The sound switch (0 silences the skin's sounds).
    void SetSound(int sound) { m_playTable.SetSound(sound); }
    // Moves the table control's window; false when it has none. The rules control never moves.
    bool Move(int x, int y, int cx, int cy) { return m_playTable.Move(x, y, cx, cy); }
    // No visible effect.
    void ApplySkin() {}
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
    std::string GetImageFolder() const override;
    // For tests: message boxes go here instead of a modal box.
    void SetMessageBoxHook(std::function<void(const char*)> hook) { m_messageBoxHook = hook; }

    // Turn flow and relays of the play table (CPlayTable says what each does).
    void OnStartPlay(short firstSeat) { m_playTable.OnStartPlay(firstSeat); }
    void DealMyCards(short count, const uint8_t* codes, size_t codesSize) {
        m_playTable.DealMyCards(count, codes, codesSize);
    }
    void OnSeatCards(short seat, short maxSeat, short nextSeat, short count, const uint8_t* codes,
                     size_t codesSize) {
        m_playTable.OnSeatCards(seat, maxSeat, nextSeat, count, codes, codesSize);
    }
    // The table control's TimeOut event (the game's driver plays for me).
    virtual void OnTimeOut(short loc) { m_playTable.OnTimeOut(loc); }
    void SetLeftCards(short seat, short count, const uint8_t* codes, size_t codesSize) {
        m_playTable.SetLeftCards(seat, count, codes, codesSize);
    }
    // The rules control's StartNewHand event.
    void StartOneTrick(short loc) { m_playTable.StartOneTrick(loc); }
    void SetupTable() { m_playTable.SetupTable(); }
    void SetMyCardBitmap(HBITMAP bitmap) {
        m_playTable.SetMyCardBitmap(reinterpret_cast<intptr_t>(bitmap));
    }
    void SendChat(const CChatTextStyle& style, long flag, const char* text) {
        m_playTable.SendChat(style, flag, text);
    }
    CPlayTable& GetPlayTable() { return m_playTable; }
    HWND GetParentWnd() const { return m_parent; }

    // The first connection and every reconnection.
    virtual void ConnectServer();
    // The socket control's events, through the table window's sink.
    void OnSockConnect(short result);
    virtual void OnReceiveData(const uint8_t* data, size_t length);
    // Every table-window timer the window does not keep.
    virtual void OnTableTimer(unsigned id);
    void RestartKeepAlive() override;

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
    void PlaySkinSound(const char* name) override { m_playTable.PlaySkinSound(name); }
    int GetHeadIconCount() override { return m_playTable.GetHeadIconCount(); }
    void SetCountedPlayer(bool player) override;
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

    // IMagicActionTable (OrvPokeMagicActions.cpp)
    const std::vector<CPersonRecord*>& GetPersons() override;
    void PlayMagicAction(int32_t senderId, int32_t receiverId, int16_t kind,
                         const CActionItem* item, const char* text) override;
    void ShowChatText(const CChatActionLine& line) override;
    void SetAvactItem(int16_t seat, CAvact_Adv_Item* item) override;
    void SendMagicAction(int32_t receiverId, int16_t kind, const CActionItem* item,
                         const char* text) override;
    void PlayPersonAction(int32_t receiverId, const CActionItem* item, const char* text) override;

    // The catalogues and the picker, set up by Create.
    CAction_Manager& GetActions() { return m_actions; }
    CAvact_Manager& GetAvatars() { return m_avatars; }
    // Shows the picker at the table window's bottom right (the person list's 魔法动作 and the
    // table control's SelectAction).
    void ShowActionPicker(HWND tableWindow);
    CActionSelectDlg* GetActionSelectDlg() const { return m_pActionSelectDlg.get(); }
    CActionWordDlg* GetActionWordDlg() const { return m_pActionWordDlg.get(); }
    // A chat line's magic action (the chat control hands back the item address of the line):
    // played only when the address is one of the catalogue's items.
    void PlayChatLineAction(const void* itemAddress);

    // What reached no component: the game messages that no record of the game handled.
    struct CPartialRecord {
        std::vector<uint16_t> m_gameMessageIds;
    };
    const CPartialRecord& GetPartialRecord() const { return m_partial; }
    // A hand has started at this table.
    bool IsGameStarted() const { return m_playTable.IsGameStarted(); }

    // Leaving, exit requests and their answers (the leave dialog and the exit question use it).
    CTableLeave& GetLeave() { return m_leave; }
    // The double table's wait for the partner desk (on my own desk) and its deal flag; nothing
    // in the program calls them yet.
    void WaitOtherTables(int flag);
    void StartDeal(int flag) { m_pairDesks.StartDeal(flag); }
    bool IsDealing() const { return m_pairDesks.IsDealing(); }
    // The table window's exit question (CExitTimerDialog), given after Create; none: questions
    // are only written to the debugger output.
    void SetExitQuestions(IExitQuestions* questions) { m_pExitQuestions = questions; }
    // A hand is running for me (from my deal to the hand's score).
    bool IsInHand() const { return m_playTable.IsInHand(); }
    // The sound switch (1 on, 0 off), read from the user's settings at start-up.
    int GetSoundFlag() const { return m_playTable.GetSound(); }
    void SetSoundFlag(int on) { m_playTable.SetSound(on); }

    // ITableLeaveHost
    bool IsCountedPlayer() override { return m_bCountedPlayer; }
    bool IsDealing() override { return false; }
    void OpenExitQuestion(const CExitQuestion& question) override;
    void CloseExitQuestion() override;

protected:
    // IPlayTableHost (the game's driver creates the two controls; GetMe is above).
    IVelmotApp& GetApp() override { return m_persons; }
    IOrvSock* GetSocket() override;
    void ClosePendingNotice() override;
    void ShowTimedNotice(const char* text, int milliseconds) override;
    void ShowMessageBox(const char* text) override;
    void PlaySkinWave(const char*) override {}
    void WriteDebugOutput(const char* text) override;

    CControlContainer* GetControls() const { return m_pControls; }
    COrvPokeShowBoardImp* GetBoard() const { return m_pBoard; }
    COrvPersonListImp* GetPersonList() const { return m_pPersonList; }
    CLobbySettings& GetLobby() const { return m_app; }
    // A game message no record of the game handles: recorded and written to the debugger.
    void RecordUnhandledMessage(uint16_t id, const char* why);
    void Trace(const char* format, ...);
    // Steps 13 to 15 of the table control's set-up: base folder, catalogues, dialogs.
    void InitMagicActions(HWND parent);

private:
    CLobbySettings& m_app;
    CSessionSettings m_settings;
    CJointSeats m_seats;
    HWND m_parent = nullptr;
    CControlContainer* m_pControls = nullptr;
    ITableTimers* m_pTimers = nullptr;
    std::unique_ptr<CTableNotices> m_pNotices;
    std::unique_ptr<COrvSockDispatch> m_pSocket;
    CLobbyPersons m_persons;
    COrvChatImp* m_pChat = nullptr;
    COrvPersonListImp* m_pPersonList = nullptr;
    COrvPokeShowBoardImp* m_pBoard = nullptr;
    CWinCatalogueFiles m_catalogueFiles;
    CAvact_Manager m_avatars{m_catalogueFiles};
    CAction_Manager m_actions{m_catalogueFiles};
    std::unique_ptr<CActionSelectDlg> m_pActionSelectDlg;
    std::unique_ptr<CActionWordDlg> m_pActionWordDlg;
    std::unique_ptr<COrvSessionDriver> m_pSession;
    short m_nLastStartResult = -1;
    int m_nStartResultCount = 0;
    bool m_bCountedPlayer = false;
    IExitQuestions* m_pExitQuestions = nullptr;
    // After the session, which it calls; it is told when the session is replaced.
    CTableLeave m_leave{*this, nullptr};
    CPartialRecord m_partial;
    CDriverReviewPorts m_reviewPorts;
    CTrickReview m_review;
    std::function<void(const char*)> m_messageBoxHook;
    // After the session: its controls go before the session and the socket. Only the views
    // over it below follow.
    CPlayTable m_playTable{*this};
    // The review's table, rules and score-board ports over the play table.
    CPlayTableReviewPorts m_playTableReview{m_playTable};
    // The partner-desk wait over the play table's board and control and the pending notice.
    CPairDeskHost m_pairDeskHost{m_playTable, [this](const char* text, int milliseconds) {
                                     if (m_pNotices)
                                         m_pNotices->ShowPendingNotice(text, milliseconds);
                                 }};
    CPairDeskWait m_pairDesks{m_pairDeskHost};
};

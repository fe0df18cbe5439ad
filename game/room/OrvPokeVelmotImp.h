// COrvPokeVelmotImp: the table driver (the table window's play table). It owns the session
// engine, hands it the socket control's events and the table window's timers, and answers what
// the session asks of the table; it hosts the table and rules controls through its play table
// (CPlayTable), whose host it is. The game's CPigVelmotImp creates the two controls.
//
// Not built yet, and marked "partial" where the session reaches them: the play table's game
// messages, the avatar and action catalogues (the Partial* stand-ins record what they receive),
// the exit and leave requests. The chat, score-board and person-list panes are the game
// manager's, handed over by SetPanes and AttachShowBoards.
#pragma once

#include "JointSeats.h"
#include "LobbyPersons.h"
#include "OrvChatImp.h"
#include "OrvPersonListImp.h"
#include "OrvSessionDriver.h"
#include "PartialPeers.h"
#include "PlayTable.h"
#include "TableNotices.h"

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

class COrvPokeVelmotImp : public IOrvPokeVelmot, protected IPlayTableHost {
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
    virtual std::string GetImageFolder() const;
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
    // The table control's TimeOut event.
    void OnTimeOut(short loc) { m_playTable.OnTimeOut(loc); }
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
    void SetAvactItem(short seat, const CAvact_Adv_Item* item) {
        m_playTable.SetAvactItem(seat, item);
    }
    void PlayMagicAction(int32_t senderId, int32_t receiverId, short kind, const CActionItem* item,
                         const char* words) {
        m_playTable.PlayMagicAction(senderId, receiverId, kind, item, words);
    }
    void PlayPersonAction(int32_t personId, const CActionItem* item, const char* words) {
        m_playTable.PlayPersonAction(personId, item, words);
    }
    void SendMagicAction(int32_t receiverId, short kind, const CActionItem* item,
                         const char* words) {
        m_playTable.SendMagicAction(receiverId, kind, item, words);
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
    bool OnReviewStep() override { return false; }

    // Partial: what reached the components that are not built yet.
    struct CPartialRecord {
        std::vector<uint16_t> m_gameMessageIds;  // the play table's messages
        std::vector<uint32_t> m_offline, m_left, m_exitRequests;
    };
    const CPartialRecord& GetPartialRecord() const { return m_partial; }
    bool IsCountedPlayer() const { return m_bCountedPlayer; }
    // A hand has started at this table.
    bool IsGameStarted() const { return m_playTable.IsGameStarted(); }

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
    void Trace(const char* format, ...);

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
    CPartialAvatars m_avatars;
    CPartialActions m_actions;
    std::unique_ptr<COrvSessionDriver> m_pSession;
    short m_nLastStartResult = -1;
    int m_nStartResultCount = 0;
    bool m_bCountedPlayer = false;
    CPartialRecord m_partial;
    std::function<void(const char*)> m_messageBoxHook;
    // Last: its controls go before the session and the socket.
    CPlayTable m_playTable{*this};
};

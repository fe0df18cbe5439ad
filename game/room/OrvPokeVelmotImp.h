// COrvPokeVelmotImp: the table driver (the table window's play table), so far its session part:
// it owns the session engine, hands it the socket control's events and the table window's
// timers, and answers what the session asks of the table.
//
// Not built yet, and marked "partial" where the session reaches them: the table control and the
// rules control with the play table's game messages (so avatars and magic actions are recorded,
// not shown), the exit and leave requests and the skin sounds. The avatar and magic-action
// catalogues are its own (OrvPokeMagicActions.cpp).
// The chat and person-list panes are the game manager's, handed over by SetPanes.
#pragma once

#include "Action_Manager.h"
#include "Avact_Manager.h"
#include "JointSeats.h"
#include "LobbyPersons.h"
#include "OrvChatImp.h"
#include "OrvPersonListImp.h"
#include "MagicActionTable.h"
#include "OrvSessionDriver.h"
#include "TableNotices.h"
#include "WinCatalogueFiles.h"

#include <windows.h>
#include <oaidl.h>

#include <memory>
#include <string>
#include <vector>

class CLobbySettings;
class COrvSockDispatch;

class CActionSelectDlg;
class CActionWordDlg;

class COrvPokeVelmotImp : public IOrvPokeVelmot, public IMagicActionTable {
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
    std::string GetImageFolder() const override;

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
    bool OnReviewStep() override { return false; }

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

    // Partial: what reached the components that are not built yet.
    struct CPartialRecord {
        std::vector<uint16_t> m_gameMessageIds;  // the play table's messages
        std::vector<short> m_updatedSeats;       // the table control's seats
        std::vector<uint32_t> m_offline, m_left, m_exitRequests;
        // The table control's animations (item ids; -1 sender for a local one) and avatars.
        std::vector<int32_t> m_playedActions;
        std::vector<short> m_avatarSeats;
    };
    const CPartialRecord& GetPartialRecord() const { return m_partial; }
    bool IsCountedPlayer() const { return m_bCountedPlayer; }
    // A hand has started at this table (the play table sets it; it is not built yet).
    bool IsGameStarted() const { return m_bGameStarted; }
    // For tests and the play table: the first hand-start message has come.
    void SetGameStarted() { m_bGameStarted = true; }

private:
    void Trace(const char* format, ...);
    // Steps 13 to 15 of the table control's set-up: base folder, catalogues, dialogs.
    void InitMagicActions(HWND parent);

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
    CWinCatalogueFiles m_catalogueFiles;
    CAvact_Manager m_avatars{m_catalogueFiles};
    CAction_Manager m_actions{m_catalogueFiles};
    std::unique_ptr<CActionSelectDlg> m_pActionSelectDlg;
    std::unique_ptr<CActionWordDlg> m_pActionWordDlg;
    std::unique_ptr<COrvSessionDriver> m_pSession;
    short m_nLastStartResult = -1;
    int m_nStartResultCount = 0;
    bool m_bCountedPlayer = false;
    bool m_bGameStarted = false;
    CPartialRecord m_partial;
};

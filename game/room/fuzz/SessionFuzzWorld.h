// CSessionFuzzWorld: what the session fuzz target wires the session engine to: the program's own
// person store and person-list pane, and fakes of the socket, timers, notices, table driver, chat
// pane and catalogues that count what reaches them.
#pragma once

#include "LobbyPersons.h"
#include "LobbySettings.h"
#include "OrvSessionDriver.h"
#include "GameChatImp.h"
#include "TablePersonListImp.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What reached the session's peers during one input.
struct CSessionFuzzCounts {
    int m_nGameMessages = 0;  // handed to the table driver's game-message dispatch
    int m_nChatMessages = 0;  // taken by the chat pane
    int m_nConnects = 0;      // connections started (the first and every reconnection)
    size_t m_nPersonsHeld = 0;
};

class CSessionFuzzWorld : public IOrvSock,
                          public ITableTimers,
                          public ITableNotices,
                          public IOrvPokeVelmot,
                          public IOrvChat,
                          public IAvact_Manager,
                          public IAction_Manager {
public:
    static constexpr uint32_t kMyId = 1000;

    // I am a seated player at desk 3, seat 1, given by the lobby's setters as in the program.
    explicit CSessionFuzzWorld(int headIcons);
    CSessionFuzzWorld(const CSessionFuzzWorld&) = delete;
    CSessionFuzzWorld& operator=(const CSessionFuzzWorld&) = delete;
    virtual ~CSessionFuzzWorld() = default;

    CSessionPeers GetPeers();
    // The counts, with the persons the store holds now.
    CSessionFuzzCounts GetCounts();
    // Reads every byte of the text, so that a bad pointer or a missing terminator is seen.
    void Use(const char* text);

    // IOrvSock
    void Close() override { m_nPendingRead = 0; }
    bool Connect(const std::string& host, long port) override;
    void Send(const uint8_t* data, size_t count) override;
    void SetProxy(short, const std::string&, long) override {}
    void SetProxyAuth(short, const std::string&, long, const std::string&,
                      const std::string&) override {}
    void RequestRead(long count) override { m_nPendingRead = count; }
    void SetOption(long) override {}
    // ITableTimers: the fuzz input says when a timer expires.
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
    // ITableNotices: nothing runs inside a notice.
    void ShowTimedNotice(const char* text, int) override { Use(text); }
    void ShowModalMessage(const char* text, ENoticeLook, bool) override { Use(text); }
    void ShowTableMessage(const char* text) override { Use(text); }
    void ClosePendingNotice() override {}
    void WriteDebugOutput(const char* text) override { Use(text); }
    // IOrvPokeVelmot: a single table.
    CPersonRecord* GetMe() override { return m_settings.m_pMe; }
    short GetRealDeskNo(short desk, short seat) override;
    short GetJointSeatNo(short desk, short seat) override;
    short GetDeskSeatNo(short desk, short seat) override;
    void OnStartResult(short) override {}
    void OnLoginRefused() override {}
    void OnPersonOffline(uint32_t) override {}
    void OnPersonLeft(uint32_t, short) override {}
    void OnExitRequest(uint32_t) override {}
    void UpdateSeat(short) override {}
    void CloseGame() override {}
    void AddChatLine(const CChatTextStyle& style, const char* text) override;
    void ShowChatText(const char* text, int16_t, int16_t, const CActionItem*) override {
        Use(text);
    }
    void PlaySkinSound(const char* name) override { Use(name); }
    int GetHeadIconCount() override { return m_nHeadIcons; }
    void SetCountedPlayer(bool) override {}
    void OnGameMessage(uint16_t id, const uint8_t* body, size_t size) override;
    bool OnReviewStep() override { return false; }
    // IOrvChat: the program's pane decides which ids are chat; the line is then read as the
    // chat pane reads it.
    bool OnChatMessage(uint16_t id, uint32_t length, const uint8_t* body, size_t bodySize) override;
    // IAvact_Manager: default avatars by sex, and half of the file names exist.
    CAvact_Adv_Item* FindItem(int32_t personId) override;
    std::string GetDefaultAvatar(const CPersonRecord& person) override;
    void AssignToSeats() override {}
    void AddItem(std::unique_ptr<CAvact_Adv_Item> item) override;
    std::string GetBaseFolder() override { return "C:\\base"; }
    CAvactRect GetCoreRect() override { return {}; }
    bool FileExists(const std::string& path) override { return path.size() % 2 == 0; }
    // IAction_Manager
    void OnMagicAction(const CMagicActionMessage&) override {}

    // The count of the read the session asked for last; 0 when none (or the socket was closed).
    long m_nPendingRead = 0;

private:
    CLobbySettings m_settings;
    CLobbyPersons m_persons{m_settings};
    // The program's panes without controls: every line they would show is a debug line.
    CTablePersonListImp m_personList{m_persons, nullptr};
    CGameChatImp m_chat{m_persons};
    std::vector<std::unique_ptr<CAvact_Adv_Item>> m_items;
    int m_nHeadIcons = 0;
    CSessionFuzzCounts m_counts;
    size_t m_nTouched = 0;  // a sum of what was read, so that no read is optimised away
};

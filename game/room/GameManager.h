// CGameManager: the game's manager of the table window's components: the table driver (its
// session part) on top of the socket control, and the panes (score board, hand show board, chat,
// person list). The table driver's controls come with their own components.
#pragma once

#include "OrvPokeGameManager.h"
#include "GameChatImp.h"
#include "HandTableShowBoardImp.h"
#include "LobbyPersons.h"
#include "OrvPokeVelmotImp.h"
#include "OrvSockDispatch.h"
#include "PigShowBoardImp.h"
#include "TablePersonListImp.h"

#include <memory>

class CLobbySettings;
class ITableTimers;

class CGameManager : public COrvPokeGameManager {
public:
    CGameManager() = default;
    // The table driver goes first, then the socket (the base).
    ~CGameManager() override;

    // The table driver for the lobby's sub type (not used to choose yet), and the panes over the
    // lobby's persons.
    void CreateVelmotImp(short subtype, CLobbySettings& app);
    // The panes' Create through the table window's host; the person list then registers its
    // skin, the chat (none in review mode) gets the socket and registers its skin. 0 on failure.
    int CreateShowBoard(IRoomHost& host);
    int CreatePersonList(IRoomHost& host);
    int CreateChat(IRoomHost& host);
    // The chat (the hand show board in review mode), the score board and the person list.
    void ApplyPaneSkins();
    // The table driver's Create; outside review mode it gets the socket and connects. Gives 0
    // when there is no table driver, its Create fails or (outside review mode) no socket exists.
    int CreateTableDriver(HWND parent, ITableTimers& timers);
    COrvPokeVelmotImp* GetTableDriver() const { return m_pTableDriver.get(); }
    CPigShowBoardImp* GetShowBoard() const { return m_pShowBoard.get(); }
    // Null in review mode.
    CGameChatImp* GetChat() const { return g_bReviewMode ? nullptr : m_pChat.get(); }
    CTablePersonListImp* GetPersonList() const { return m_pPersonList.get(); }

private:
    // The chat's socket: an adapter over the manager's socket control, made once it exists.
    void GiveChatSocket();

    std::unique_ptr<COrvSockDispatch> m_pChatSocket;
    std::unique_ptr<CLobbyPersons> m_pPersons;
    std::unique_ptr<CPigShowBoardImp> m_pShowBoard;
    std::unique_ptr<CHandTableShowBoardImp> m_pHandShowBoard;
    std::unique_ptr<CGameChatImp> m_pChat;
    std::unique_ptr<CTablePersonListImp> m_pPersonList;
    std::unique_ptr<COrvPokeVelmotImp> m_pTableDriver;
};

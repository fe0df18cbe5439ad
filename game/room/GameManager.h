// CGameManager: the game's manager of the table window's components: the table driver
// (CPigVelmotImp, which hosts the table and rules controls) on top of the socket control, and the
// panes (score board, hand show board, chat, person list). It creates, moves and skins them in
// their fixed orders.
#pragma once

#include "OrvPokeGameManager.h"
#include "GameChatImp.h"
#include "HandTableShowBoardImp.h"
#include "LobbyPersons.h"
#include "OrvSockDispatch.h"
#include "PigShowBoardImp.h"
#include "PigVelmotImp.h"
#include "TablePersonListImp.h"

#include <memory>

class CLobbySettings;
class ITableTimers;

class CGameManager : public COrvPokeGameManager {
public:
    CGameManager() = default;
    // The person list, the score board, the chat, the table driver, the hand show board; then
    // the base (the socket closed, the bitmaps deleted, the socket released).
    ~CGameManager() override;

    // The panes over the lobby's persons (score board, hand show board, chat, person list, in
    // this order) and the table driver; the sub type does not choose anything.
    void CreateVelmotImp(short subtype, CLobbySettings& app);
    // "CARDS_LARGE", "CARDS_SMALL", "TABLE_BK2", "CARDS_BACK" from the skin, in this order.
    void LoadBitmaps() override;
    // The panes' Create through the table window's host; the person list then registers its
    // skin, the chat (none in review mode: 1) gets the socket and registers its skin. 0 on failure.
    int CreateShowBoard(IRoomHost& host);
    int CreateHandShowBoard(IRoomHost& host);
    int CreatePersonList(IRoomHost& host);
    int CreateChat(IRoomHost& host);
    // The chat (the hand show board in review mode), the score board, the table driver and the
    // person list.
    void ApplyPaneSkins();
    void ReapplyChatSkin();
    // The table driver: its show boards, its Create (0 at once when it fails), its panes; outside
    // review mode the socket and the connection (0 when there is no socket); then the sound
    // switch. The stored hand of review mode is not loaded yet.
    int CreateTableDriver(HWND parent, CControlContainer& controls, ITableTimers& timers);
    void MoveHandShowBoard(int x, int y, int cx, int cy);
    void MoveShowBoard(int x, int y, int cx, int cy);
    void MoveTableDriver(int x, int y, int cx, int cy);
    void MoveChat(int x, int y, int cx, int cy);

    CPigVelmotImp* GetTableDriver() const { return m_pTableDriver.get(); }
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
    std::unique_ptr<CPigVelmotImp> m_pTableDriver;
};

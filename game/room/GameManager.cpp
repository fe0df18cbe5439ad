// CGameManager: creating the table driver and starting its connection.
#include "GameManager.h"

#include "LobbySettings.h"

CGameManager::~CGameManager() {
    // The person list, the score board, the chat, the table driver, the hand show board.
    m_pPersonList.reset();
    m_pShowBoard.reset();
    m_pChat.reset();
    m_pTableDriver.reset();
    m_pHandShowBoard.reset();
    m_pChatSocket.reset();
}

void CGameManager::CreateVelmotImp(short, CLobbySettings& app) {
    m_pPersons = std::make_unique<CLobbyPersons>(app);
    m_pShowBoard = std::make_unique<CPigShowBoardImp>(*m_pPersons);
    m_pHandShowBoard = std::make_unique<CHandTableShowBoardImp>();
    m_pChat = std::make_unique<CGameChatImp>(*m_pPersons);
    m_pPersonList = std::make_unique<CTablePersonListImp>(
        *m_pPersons, [&app](CPersonRecord& person) { app.AssignLevelName(person); });
    m_pTableDriver = std::make_unique<COrvPokeVelmotImp>(app);
    m_pChat->SetTableDriver(m_pTableDriver.get());
}

int CGameManager::CreateShowBoard(IRoomHost& host) {
    return m_pShowBoard ? m_pShowBoard->Create(host) : 0;
}

int CGameManager::CreatePersonList(IRoomHost& host) {
    if (!m_pPersonList || !m_pPersonList->Create(host)) return 0;
    m_pPersonList->RegisterSkin();
    return 1;
}

int CGameManager::CreateChat(IRoomHost& host) {
    if (g_bReviewMode) return 1;
    if (!m_pChat || !m_pChat->Create(host)) return 0;
    GiveChatSocket();
    m_pChat->RegisterSkin();
    return 1;
}

void CGameManager::GiveChatSocket() {
    if (!m_pChat || !m_pSocket) return;
    if (!m_pChatSocket) m_pChatSocket = std::make_unique<COrvSockDispatch>(m_pSocket.Get());
    m_pChat->SetSocket(m_pChatSocket.get());
}

void CGameManager::ApplyPaneSkins() {
    if (g_bReviewMode) {
        if (m_pHandShowBoard) m_pHandShowBoard->ApplySkin();
    } else if (m_pChat) {
        m_pChat->ApplySkin();
    }
    if (m_pShowBoard) m_pShowBoard->ApplySkin();
    if (m_pPersonList) m_pPersonList->ApplySkin();
}

int CGameManager::CreateTableDriver(HWND parent, ITableTimers& timers) {
    if (!m_pTableDriver) return 0;
    CSessionSettings settings;
    settings.m_bReviewMode = g_bReviewMode != 0;
    settings.m_nSeatNum = g_nSeatNum;
    settings.m_nServiceType = g_nServiceType;
    settings.m_nGameType = g_nGameType;
    settings.m_nSubType = g_nSubType;
    CJointSeats seats;
    seats.m_nSeatNum = g_nSeatNum;
    seats.m_bDoubleTable = g_bDoubleTable != 0;
    m_pTableDriver->SetTableSettings(settings, seats);
    if (!m_pTableDriver->Create(parent, timers)) return 0;
    if (g_bReviewMode) return 1;
    if (!m_pSocket) return 0;
    GiveChatSocket();
    m_pTableDriver->SetPanes(GetChat(), m_pPersonList.get());
    m_pTableDriver->SetSocket(m_pSocket.Get());
    m_pTableDriver->ConnectServer();
    return 1;
}

// CGameManager: creating the table driver and starting its connection.
#include "GameManager.h"

#include "LobbySettings.h"

CGameManager::~CGameManager() { m_pTableDriver.reset(); }

void CGameManager::CreateVelmotImp(short, CLobbySettings& app) {
    m_pTableDriver = std::make_unique<COrvPokeVelmotImp>(app);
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
    m_pTableDriver->SetSocket(m_pSocket.Get());
    m_pTableDriver->ConnectServer();
    return 1;
}

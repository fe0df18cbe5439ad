// CGameManager: creating, moving and skinning the components; the table driver's start.
#include "GameManager.h"

#include "LobbySettings.h"

// Builds the table window's panes and the table driver, then creates their controls, skins them,
// moves them and starts the driver. CreateVelmotImp has to run first: until then the other methods
// find null pointers and do nothing or return 0. Review mode swaps the chat for the hand show
// board and starts without a socket. The chat holds plain pointers to the driver and to its socket
// adapter, so it is released before both. m_pPersons is not reset here; it goes with the members
// after this body, once the panes that refer to it are gone.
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
    // Made first because the score board, the chat and the person list are each constructed with a
    // reference to it.
    m_pPersons = std::make_unique<CLobbyPersons>(app);
    m_pShowBoard = std::make_unique<CPigShowBoardImp>(*m_pPersons);
    m_pHandShowBoard = std::make_unique<CHandTableShowBoardImp>();
    m_pChat = std::make_unique<CGameChatImp>(*m_pPersons);
    // The callback captures app by reference, so the lobby settings must outlive every use the
    // person list makes of it.
    m_pPersonList = std::make_unique<CTablePersonListImp>(
        *m_pPersons, [&app](CPersonRecord& person) { app.AssignLevelName(person); });
    m_pTableDriver = std::make_unique<CPigVelmotImp>(app);
    // The chat gets a plain pointer, from which it reads my own record and the joint seat numbers.
    // Replacing the driver later means calling this again.
    m_pChat->SetTableDriver(m_pTableDriver.get());
}

void CGameManager::LoadBitmaps() {
    // Comes before the null test, so a call without a skin still drops the earlier bitmaps and
    // loads no new ones.
    DeleteBitmaps();
    if (m_skin == nullptr) return;
    g_hCardsLarge = LoadBitmapA(m_skin, "CARDS_LARGE");
    g_hCardsSmall = LoadBitmapA(m_skin, "CARDS_SMALL");
    g_hTableBk = LoadBitmapA(m_skin, "TABLE_BK2");
    g_hCardsBack = LoadBitmapA(m_skin, "CARDS_BACK");
}

int CGameManager::CreateShowBoard(IRoomHost& host) {
    return m_pShowBoard ? m_pShowBoard->Create(host) : 0;
}

int CGameManager::CreateHandShowBoard(IRoomHost& host) {
    return m_pHandShowBoard ? m_pHandShowBoard->Create(host) : 0;
}

int CGameManager::CreatePersonList(IRoomHost& host) {
    if (!m_pPersonList || !m_pPersonList->Create(host)) return 0;
    m_pPersonList->RegisterSkin();
    return 1;
}

int CGameManager::CreateChat(IRoomHost& host) {
    // Having no chat in review mode counts as success, so a caller testing for 0 carries on.
    if (g_bReviewMode) return 1;
    if (!m_pChat || !m_pChat->Create(host)) return 0;
    // The socket may not exist yet, in which case this does nothing; CreateTableDriver calls it
    // again later.
    GiveChatSocket();
    m_pChat->RegisterSkin();
    return 1;
}

void CGameManager::GiveChatSocket() {
    if (!m_pChat || !m_pSocket) return;
    // The adapter is made once and handed out again on later calls, so the pointer the chat keeps
    // stays the same.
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
    if (m_pTableDriver) m_pTableDriver->ApplySkin();
    if (m_pPersonList) m_pPersonList->ApplySkin();
}

void CGameManager::ReapplyChatSkin() {
    if (!g_bReviewMode && m_pChat) m_pChat->ReapplySkin();
}

void CGameManager::MoveHandShowBoard(int x, int y, int cx, int cy) {
    if (m_pHandShowBoard) m_pHandShowBoard->Move(x, y, cx, cy);
}

void CGameManager::MoveShowBoard(int x, int y, int cx, int cy) {
    if (m_pShowBoard) m_pShowBoard->Move(x, y, cx, cy);
}

void CGameManager::MoveTableDriver(int x, int y, int cx, int cy) {
    if (m_pTableDriver) m_pTableDriver->Move(x, y, cx, cy);
}

void CGameManager::MoveChat(int x, int y, int cx, int cy) {
    if (GetChat()) m_pChat->Move(x, y, cx, cy);
}

// Settings and show boards go to the driver before its Create, the panes after it. Outside review
// mode the socket follows, and the connection is the last step that depends on it.
int CGameManager::CreateTableDriver(HWND parent, CControlContainer& controls,
                                    ITableTimers& timers) {
    if (!m_pTableDriver) return 0;
    // The globals are copied at this moment, so they must hold the table's values before the call.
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
    // The driver gets the hand show board in review mode and null otherwise, although the board
    // object exists in both cases.
    m_pTableDriver->AttachShowBoards(m_pShowBoard.get(),
                                     g_bReviewMode ? m_pHandShowBoard.get() : nullptr);
    if (!m_pTableDriver->Create(parent, controls, timers)) return 0;
    m_pTableDriver->SetPanes(GetChat(), m_pPersonList.get());
    if (!g_bReviewMode) {
        // Partial: review mode's stored hand (LoadReview) comes with the trick history.
        if (!m_pSocket) return 0;
        GiveChatSocket();
        // The socket is handed over before ConnectServer, so the driver already has it when the
        // connection starts.
        m_pTableDriver->SetSocket(m_pSocket.Get());
        m_pTableDriver->ConnectServer();
    }
    ReadSoundSetting();
    m_pTableDriver->SetSound(m_nSound);
    return 1;
}

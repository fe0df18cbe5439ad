// COrvPokeVelmotImp: the session part of the table driver and its partial answers for the
// components that are not built yet.
#include "OrvPokeVelmotImp.h"

#include "ActionSelectDlg.h"
#include "ActionWordDlg.h"
#include "ChatMessageHeader.h"
#include "GbkText.h"
#include "LobbySettings.h"
#include "SessionTexts.h"
#include "OrvSockDispatch.h"
#include "RoomTexts.h"

#include <cstdarg>
#include <cstdio>

COrvPokeVelmotImp::COrvPokeVelmotImp(CLobbySettings& app) : m_app(app), m_persons(app) {}

void COrvPokeVelmotImp::SetTableSettings(const CSessionSettings& settings,
                                         const CJointSeats& seats) {
    m_settings = settings;
    m_seats = seats;
}

COrvPokeVelmotImp::~COrvPokeVelmotImp() {
    // The session goes before the socket it calls; the pending notice and the message dialog
    // go with the notices; the picker before the catalogue it shows.
    m_pActionWordDlg.reset();
    m_pActionSelectDlg.reset();
    m_pSession.reset();
    m_pSocket.reset();
    m_pNotices.reset();
}

int COrvPokeVelmotImp::Create(HWND parent, ITableTimers& timers) {
    m_parent = parent;
    m_pTimers = &timers;
    m_pNotices = std::make_unique<CTableNotices>(parent);
    InitMagicActions(parent);
    if (!m_settings.m_bReviewMode)
        m_pNotices->ShowPendingNotice(kTextConnecting, kConnectingNoticeMs);
    return 1;
}

void COrvPokeVelmotImp::SetSocket(IDispatch* socket) {
    m_pSession.reset();
    m_pSocket = std::make_unique<COrvSockDispatch>(socket);
    if (m_pNotices == nullptr || m_pTimers == nullptr) return;
    CSessionPeers peers;
    peers.m_pSocket = m_pSocket.get();
    peers.m_pTimers = m_pTimers;
    peers.m_pNotices = m_pNotices.get();
    peers.m_pDriver = this;
    peers.m_pApp = &m_persons;
    peers.m_pChat = m_settings.m_bReviewMode ? nullptr : m_pChat;
    peers.m_pPersonList = m_pPersonList;
    peers.m_pAvatars = &m_avatars;
    peers.m_pActions = &m_actions;
    m_pSession = std::make_unique<COrvSessionDriver>(peers, m_settings, m_app.m_serverAddress);
}

void COrvPokeVelmotImp::SetPanes(COrvChatImp* chat, COrvPersonListImp* personList) {
    m_pChat = chat;
    m_pPersonList = personList;
}

void COrvPokeVelmotImp::SetDialogColors(const CDialogColors& colours) {
    if (m_pNotices) m_pNotices->SetDialogColors(colours);
}

std::string COrvPokeVelmotImp::GetImageFolder() const {
    return m_pNotices ? m_pNotices->GetImageFolder() : GetDefaultImageFolder();
}

void COrvPokeVelmotImp::ConnectServer() {
    if (m_pSession) m_pSession->ConnectServer();
}

void COrvPokeVelmotImp::OnSockConnect(short result) {
    if (m_pSession) m_pSession->OnSockConnect(result);
}

void COrvPokeVelmotImp::OnReceiveData(const uint8_t* data, size_t length) {
    if (m_pSession) m_pSession->OnReceiveData(data, length);
}

void COrvPokeVelmotImp::OnTableTimer(unsigned id) {
    if (m_pSession)
        m_pSession->OnTableTimer(id);
    else if (m_pTimers)
        m_pTimers->KillTimer(id);
}

void COrvPokeVelmotImp::RestartKeepAlive() {
    if (m_pSession) m_pSession->RestartKeepAlive();
}

CPersonRecord* COrvPokeVelmotImp::GetMe() { return m_app.m_pMe; }

short COrvPokeVelmotImp::GetRealDeskNo(short desk, short seat) {
    return m_seats.GetRealDeskNo(desk, seat);
}

short COrvPokeVelmotImp::GetJointSeatNo(short desk, short seat) {
    return m_seats.GetJointSeatNo(desk, seat);
}

short COrvPokeVelmotImp::GetDeskSeatNo(short desk, short jointSeat) {
    return m_seats.GetDeskSeatNo(desk, jointSeat);
}

void COrvPokeVelmotImp::OnStartResult(short code) {
    m_nLastStartResult = code;
    ++m_nStartResultCount;
    Trace("table: start result %d", code);
    if (m_pNotices) m_pNotices->ClosePendingNotice();
    if (code == 0) {
        if (m_pNotices) m_pNotices->ShowTableMessage(kTextNetworkGameOver);
    } else if (code == 2 && m_pSession) {
        m_pSession->SetRecovering(true);
    }
}

void COrvPokeVelmotImp::OnLoginRefused() {
    if (m_pSession) m_pSession->SetLeaving();
    if (m_pNotices) m_pNotices->ShowTableMessage(kTextCannotConnect);
}

// Partial: the leave and exit handling is not built; the events are recorded.
void COrvPokeVelmotImp::OnPersonOffline(uint32_t personId) {
    m_partial.m_offline.push_back(personId);
    Trace("table (partial): person %u off line", personId);
}

void COrvPokeVelmotImp::OnPersonLeft(uint32_t personId, short reason) {
    m_partial.m_left.push_back(personId);
    Trace("table (partial): person %u left, reason %d", personId, reason);
}

void COrvPokeVelmotImp::OnExitRequest(uint32_t personId) {
    m_partial.m_exitRequests.push_back(personId);
    Trace("table (partial): exit request of person %u", personId);
}

// Partial: the table control is not built; the seats to update are recorded.
void COrvPokeVelmotImp::UpdateSeat(short loc) { m_partial.m_updatedSeats.push_back(loc); }

void COrvPokeVelmotImp::CloseGame() {
    const HWND frame = m_parent != nullptr ? GetAncestor(m_parent, GA_ROOT) : nullptr;
    if (frame != nullptr) PostMessageA(frame, WM_CLOSE, 0, 0);
}

// Local lines of the game; without a chat pane (review mode) they go to the debugger output.
void COrvPokeVelmotImp::AddChatLine(const CChatTextStyle& style, const char* text) {
    if (m_pChat != nullptr)
        m_pChat->AddLine(style, text);
    else
        Trace("chat (no pane): %s", text != nullptr ? text : "");
}

void COrvPokeVelmotImp::ShowChatText(const char* text, int16_t firstMark, int16_t secondMark,
                                     const CActionItem* item) {
    CChatActionLine line;
    GbkCopy(line.m_szText, kChatActionMaxText + 1, text != nullptr ? text : "");
    line.m_nFirstMark = firstMark;
    line.m_nSecondMark = secondMark;
    line.m_pItem = item;
    if (m_pChat != nullptr)
        m_pChat->ShowPreparedLine(line);
    else
        Trace("chat (no pane): %s", line.m_szText);
}

// Partial: the skin sounds come with the skin of the table window.
void COrvPokeVelmotImp::PlaySkinSound(const char*) {}

// Partial: the play table is not built; its messages are recorded.
void COrvPokeVelmotImp::OnGameMessage(uint16_t id, const uint8_t*, size_t) {
    m_partial.m_gameMessageIds.push_back(id);
}

void COrvPokeVelmotImp::Trace(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (m_pNotices) m_pNotices->WriteDebugOutput(text);
}

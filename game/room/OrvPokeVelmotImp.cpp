// COrvPokeVelmotImp: the table driver's session part, its hosting of the play table and its
// partial answers for the components that are not built yet.
#include "OrvPokeVelmotImp.h"

#include "ActionSelectDlg.h"
#include "ActionWordDlg.h"
#include "ChatMessageHeader.h"
#include "ControlContainer.h"
#include "GbkText.h"
#include "LobbySettings.h"
#include "SessionTexts.h"
#include "OrvSockDispatch.h"
#include "RoomTexts.h"

#include <cstdarg>
#include <cstdio>

// Joins the table window, the socket session, the play table, the notices and the panes by passing
// calls between them. Create sets up the notices and the play table, and SetSocket then builds the
// session from the pointers gathered so far. From then on socket and timer events go down to the
// session, which calls back through the overrides here. Create, SetTableSettings and SetPanes
// therefore come before SetSocket. Many methods test the session or the notices for null, because
// calls may arrive before these exist.
COrvPokeVelmotImp::COrvPokeVelmotImp(CLobbySettings& app)
    : m_app(app), m_persons(app), m_reviewPorts(app) {}

// Both arguments are kept as copies. Create and SetSocket each read the review flag from them, so
// they must be in place before either call.
void COrvPokeVelmotImp::SetTableSettings(const CSessionSettings& settings,
                                         const CJointSeats& seats) {
    m_settings = settings;
    m_seats = seats;
}

COrvPokeVelmotImp::~COrvPokeVelmotImp() {
    // The exit question and the controls first; the picker before the catalogue it shows; the
    // session before the socket it calls; the pending notice and the message dialog go with the
    // notices, before the socket.
    CloseExitQuestion();
    // The leave part outlives this body and holds a plain pointer to the session, so it has to let
    // go before the session is destroyed below.
    m_leave.SetSession(nullptr);
    m_playTable.ReleaseControls();
    m_pActionWordDlg.reset();
    m_pActionSelectDlg.reset();
    m_pSession.reset();
    m_pNotices.reset();
    m_pSocket.reset();
}

// The container and the timers are kept as plain pointers and must outlive their use here. The
// return value is the play table's own result.
int COrvPokeVelmotImp::Create(HWND parent, CControlContainer& controls, ITableTimers& timers) {
    m_parent = parent;
    m_pControls = &controls;
    m_pTimers = &timers;
    m_pNotices = std::make_unique<CTableNotices>(parent);
    // Needs the notices made just above, since their raw pointer is handed over.
    m_reviewPorts.SetWindow(parent, m_pNotices.get());
    m_playTableReview.Connect(m_review, &m_reviewPorts, &m_reviewPorts);
    InitMagicActions(parent);
    if (!m_settings.m_bReviewMode)
        m_pNotices->ShowPendingNotice(kTextConnecting, kConnectingNoticeMs);
    // Comes last because the play table calls back into this object as its host, which by now has
    // its window, container and notices.
    return m_playTable.Create();
}

void COrvPokeVelmotImp::WaitOtherTables(int flag) {
    m_pairDesks.WaitOtherTables(flag, m_app.m_pMe != nullptr ? m_app.m_pMe->deskno : -1);
}

void COrvPokeVelmotImp::SetPlayTableSetup(const CPlayTableSetup& setup) {
    m_playTable.SetSetup(setup);
}

// SetPanes on the play table takes both panes at once, so this method and SetPanes each pass the
// other's stored pointer along, and the two may be called in either order. The second board is
// ignored.
void COrvPokeVelmotImp::AttachShowBoards(COrvPokeShowBoardImp* board, COrvPokeShowBoardImp*) {
    m_pBoard = board;
    m_playTable.SetPanes(m_pBoard, m_pChat);
}

// The flag is held twice: the copy here answers IsCountedPlayer for the leave part, the other
// serves the play table.
void COrvPokeVelmotImp::SetCountedPlayer(bool player) {
    m_bCountedPlayer = player;
    m_playTable.SetCountedPlayer(player);
}

void COrvPokeVelmotImp::SetSocket(IDispatch* socket) {
    // Order matters when a socket is replaced: the leave part drops the old session, then the
    // session goes, and only then the socket it calls.
    m_leave.SetSession(nullptr);
    m_pSession.reset();
    m_pSocket = std::make_unique<COrvSockDispatch>(socket);
    // Before Create the socket is wrapped but no session is made. A later Create does not make up
    // for it; SetSocket has to be called again.
    if (m_pNotices == nullptr || m_pTimers == nullptr) return;
    CSessionPeers peers;
    peers.m_pSocket = m_pSocket.get();
    peers.m_pTimers = m_pTimers;
    peers.m_pNotices = m_pNotices.get();
    peers.m_pDriver = this;
    peers.m_pApp = &m_persons;
    // The pane pointers are read at this moment, so a later SetPanes reaches the play table but
    // not a session already running.
    peers.m_pChat = m_settings.m_bReviewMode ? nullptr : m_pChat;
    peers.m_pPersonList = m_pPersonList;
    peers.m_pAvatars = &m_avatars;
    peers.m_pActions = &m_actions;
    m_pSession = std::make_unique<COrvSessionDriver>(peers, m_settings, m_app.m_serverAddress);
    m_leave.SetSession(m_pSession.get());
}

void COrvPokeVelmotImp::SetPanes(COrvChatImp* chat, COrvPersonListImp* personList) {
    m_pChat = chat;
    m_pPersonList = personList;
    m_playTable.SetPanes(m_pBoard, m_pChat);
}

// Colours are not stored here, so a call before Create has no effect.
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

// With no session nobody would handle the timer, so it is stopped instead of firing again and
// again.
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

// Every code is counted and closes the pending notice; only 0 and 2 do more. For example, 2
// followed by 0 first marks the session as recovering, then as leaving, and ends with a count of 2
// and a last result of 0.
void COrvPokeVelmotImp::OnStartResult(short code) {
    m_nLastStartResult = code;
    ++m_nStartResultCount;
    Trace("table: start result %d", code);
    if (m_pNotices) m_pNotices->ClosePendingNotice();
    if (code == 0) {
        // As on every path that ends the game: no reconnection from here on.
        if (m_pSession) m_pSession->SetLeaving();
        if (m_pNotices) m_pNotices->ShowTableMessage(kTextNetworkGameOver);
    } else if (code == 2 && m_pSession) {
        m_pSession->SetRecovering(true);
    }
}

void COrvPokeVelmotImp::OnLoginRefused() { m_leave.OnLoginRefused(); }

void COrvPokeVelmotImp::OnPersonOffline(uint32_t personId) { m_leave.OnPersonOffline(personId); }

void COrvPokeVelmotImp::OnPersonLeft(uint32_t personId, short reason) {
    Trace("table: person %u left, reason %d", personId, reason);
    m_leave.OnPersonLeft(personId, reason);
}

void COrvPokeVelmotImp::OnExitRequest(uint32_t personId) { m_leave.OnExitRequest(personId); }

void COrvPokeVelmotImp::OpenExitQuestion(const CExitQuestion& question) {
    if (m_pExitQuestions != nullptr)
        m_pExitQuestions->OpenExitQuestion(question);
    else
        Trace("table: exit question without a window: %s", question.m_sText.c_str());
}

// The destructor calls this too, so the object given to SetExitQuestions must still exist then or
// have been replaced by null.
void COrvPokeVelmotImp::CloseExitQuestion() {
    if (m_pExitQuestions != nullptr) m_pExitQuestions->CloseExitQuestion();
}

void COrvPokeVelmotImp::UpdateSeat(short loc) { m_playTable.UpdateSeat(loc); }

void COrvPokeVelmotImp::CloseGame() {
    const HWND frame = m_parent != nullptr ? GetAncestor(m_parent, GA_ROOT) : nullptr;
    // Posted, not sent: the caller, which may be the session itself, returns before the frame
    // handles the close.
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

// The framework has no game messages of its own; the game's driver handles them.
void COrvPokeVelmotImp::OnGameMessage(uint16_t id, const uint8_t*, size_t) {
    RecordUnhandledMessage(id, "not this game's");
}

// Ids are appended in order of arrival, repeats included: 7, 7, 9 gives three entries.
void COrvPokeVelmotImp::RecordUnhandledMessage(uint16_t id, const char* why) {
    m_partial.m_gameMessageIds.push_back(id);
    Trace("table: game message %u dropped (%s)", static_cast<unsigned>(id), why);
}

IOrvSock* COrvPokeVelmotImp::GetSocket() { return m_pSocket.get(); }

void COrvPokeVelmotImp::ClosePendingNotice() {
    if (m_pNotices) m_pNotices->ClosePendingNotice();
}

void COrvPokeVelmotImp::ShowTimedNotice(const char* text, int milliseconds) {
    if (m_pNotices) m_pNotices->ShowTimedNotice(text, milliseconds);
}

// Without a hook the box is modal and runs its own message loop, so timers and socket events can
// come in before this returns.
void COrvPokeVelmotImp::ShowMessageBox(const char* text) {
    if (m_messageBoxHook)
        m_messageBoxHook(text);
    else
        MessageBoxA(m_parent, text, " ", MB_OK);
}

// The text goes through "%s" so that a percent sign in it is printed and not read as a format.
void COrvPokeVelmotImp::WriteDebugOutput(const char* text) { Trace("%s", text); }

void COrvPokeVelmotImp::Trace(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // Longer output is cut to fit: 300 characters leave the first 255 and the closing zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The fallback serves calls before Create and those late in destruction, when the notices are
    // gone.
    if (m_pNotices)
        m_pNotices->WriteDebugOutput(text);
    else
        OutputDebugStringA(text);
}

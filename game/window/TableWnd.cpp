// CTableWnd: creation, the start of the table, the controls' events and timer routing.
#include "TableWnd.h"

#include "ControlContainer.h"
#include "EventRouter.h"
#include "LobbySettings.h"
#include "OrvSockIds.h"
#include "RoomIds.h"
#include "RoomTexts.h"
#include "TableNotices.h"
#include "TableWndLayout.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The chat control's events, and the menu command of "魔法动作".
enum : DISPID {
    kChatEventSend = 1,
    kChatEvent2 = 2,
    kChatEvent3 = 3,
    kChatEventPhrase = 4,
    kChatEventSave = 5,
    kChatEventAction = 7,
};
enum : DISPID {
    kListEventMenu = 1,
    kListEventSelect = 2,
    kListEventSelect3 = 3,
    kListEventChatTo = 4
};
constexpr UINT kMagicActionCommand = 50001;

CPersonRecord* PersonArg(const CEventArgs& args) {
    return reinterpret_cast<CPersonRecord*>(args.Pointer(0));
}

}  // namespace

CTableWnd::CTableWnd(CLobbySettings& app) : m_app(app) {}

CTableWnd::~CTableWnd() { DestroyComponents(); }

bool CTableWnd::CreateTableWnd(HWND parent, const RECT& rect, UINT id) {
    static const bool registered =
        RegisterWindowClass(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    if (!registered) return false;
    return Create(parent, rect, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
                  id, kClassName);
}

int CTableWnd::OnCreate(CREATESTRUCTA* create) {
    m_timers.SetWindow(m_hWnd);
    m_pControls = std::make_unique<CControlContainer>(m_hWnd);
    CEventRouter& events = m_pControls->Events();
    events.On(kSocketControlId, DISPID_ORVSOCK_CONNECTED,
              [this](const CEventArgs& args) { OnSockConnect(args.Short(0, -1)); });
    events.On(kSocketControlId, DISPID_ORVSOCK_DATAARRIVED,
              [this](const CEventArgs& args) { OnSockData(args); });
    RouteControlEvents();
    m_pRoomHost = std::make_unique<CTableRoomHost>(m_hWnd, *m_pControls);
    m_pRoomHost->SetSkinLibrary(m_skin);
    m_pRoomHost->SetPersonListElement(m_pPersonListElement);
    m_pGameManager = std::make_unique<CGameManager>();
    return CWindow::OnCreate(create);
}

void CTableWnd::SetSkinLibrary(HMODULE skin) {
    m_skin = skin;
    if (m_pRoomHost) m_pRoomHost->SetSkinLibrary(skin);
}

void CTableWnd::SetPersonListElement(CPersonListShowElements* element) {
    m_pPersonListElement = element;
    if (m_pRoomHost) m_pRoomHost->SetPersonListElement(element);
}

void CTableWnd::RouteControlEvents() {
    CEventRouter& events = m_pControls->Events();
    events.On(kPersonListControlId, kListEventMenu,
              [this](const CEventArgs& args) { OnListMenu(PersonArg(args)); });
    events.On(kPersonListControlId, kListEventSelect,
              [this](const CEventArgs& args) { OnListSelect(PersonArg(args)); });
    events.On(kPersonListControlId, kListEventSelect3,
              [this](const CEventArgs& args) { OnListSelect(PersonArg(args)); });
    events.On(kPersonListControlId, kListEventChatTo,
              [this](const CEventArgs& args) { OnListChatTo(PersonArg(args)); });
    events.On(kChatControlId, kChatEventSend, [this](const CEventArgs& args) {
        OnChatSend(reinterpret_cast<const CChatTextStyle*>(args.Pointer(0)), args.Long(1),
                   reinterpret_cast<const char*>(args.Pointer(2)));
    });
    events.On(kChatControlId, kChatEvent2, [this](const CEventArgs&) {
        if (CGameChatImp* chat = m_pGameManager->GetChat()) chat->OnEvent2();
    });
    events.On(kChatControlId, kChatEvent3, [this](const CEventArgs&) {
        if (CGameChatImp* chat = m_pGameManager->GetChat()) chat->OnEvent3();
    });
    events.On(kChatControlId, kChatEventPhrase, [this](const CEventArgs& args) {
        const auto* style = reinterpret_cast<const CChatTextStyle*>(args.Pointer(0));
        CGameChatImp* chat = m_pGameManager->GetChat();
        if (chat && style)
            chat->SendPhrase(*style, args.Long(1), reinterpret_cast<const char*>(args.Pointer(2)));
    });
    events.On(kChatControlId, kChatEventSave, [this](const CEventArgs&) {
        if (CGameChatImp* chat = m_pGameManager->GetChat()) chat->SaveChatRecord();
    });
    // The magic action chosen in a chat line plays on the table control, which is not built.
    events.On(kChatControlId, kChatEventAction, [](const CEventArgs&) {
        OutputDebugStringA(
            "TarvekGame: a chat line's magic action (the table control is not built)\n");
    });
}

void CTableWnd::InitPanes() {
    if (m_bPanesCreated || !m_pGameManager) return;
    m_bPanesCreated = true;
    CGameManager& manager = *m_pGameManager;
    manager.CreateVelmotImp(m_app.m_nSubType, m_app);
    manager.SetGameTypes(m_app.m_nServiceType, m_app.m_nGameType, m_app.m_nSubType);
    manager.SetPlayFlag(m_app.m_bPlayer != 0);
    manager.SetReviewMode(m_app.m_bReviewMode != 0);
    manager.SetDoubleFlag(m_app.m_bDoubleTable != 0);
    // Without the socket control the table cannot talk to the server: the start fails.
    if (!manager.CreateSocket(*m_pControls, m_app.m_nSeatNum) && !m_app.m_bReviewMode)
        m_app.m_bStartupFailed = 1;
    // A pane that cannot be created fails the start; the remaining steps still run.
    IRoomHost& host = *m_pRoomHost;
    if (!manager.CreateShowBoard(host)) m_app.m_bStartupFailed = 1;
    if (!manager.CreatePersonList(host))
        m_app.m_bStartupFailed = 1;
    else
        manager.GetPersonList()->InitColumns(m_app.m_bDoubleTable != 0, m_app.m_nSeatNum,
                                             m_app.m_pMe);
    if (!manager.CreateChat(host)) m_app.m_bStartupFailed = 1;
    // The chat's log of what it shows, in the user's temporary folder (removed with the pane).
    if (CGameChatImp* chat = manager.GetChat()) {
        char folder[MAX_PATH] = {};
        const DWORD length = GetTempPathA(MAX_PATH, folder);
        if (length > 0 && length < MAX_PATH - 32) {
            char path[MAX_PATH] = {};
            std::snprintf(path, sizeof path, "%starvek_chat_%lu.log", folder,
                          static_cast<unsigned long>(GetCurrentProcessId()));
            chat->SetChatLogPath(path);
        }
    }
    if (!manager.CreateTableDriver(m_hWnd, m_timers)) m_app.m_bStartupFailed = 1;
    manager.ApplyPaneSkins();
    PlacePanes();
}

void CTableWnd::OnSize(UINT type, int cx, int cy) {
    PlacePanes();
    CWindow::OnSize(type, cx, cy);
}

void CTableWnd::PlacePanes() {
    if (!m_pGameManager || !m_hWnd) return;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    const int width = client.right, height = client.bottom;
    const int right = std::min(width, RightColumnFor(GetSystemMetrics(SM_CXSCREEN)).width);
    const int x = width - right;
    const int boardHeight = height * 3 / 10, listHeight = height * 3 / 10;
    if (CPigShowBoardImp* board = m_pGameManager->GetShowBoard())
        board->Move(x, 0, right, boardHeight);
    if (CTablePersonListImp* list = m_pGameManager->GetPersonList())
        list->Move(x, boardHeight, right, listHeight);
    if (CGameChatImp* chat = m_pGameManager->GetChat())
        chat->Move(x, boardHeight + listHeight, right, height - boardHeight - listHeight);
}

void CTableWnd::OnListMenu(CPersonRecord* person) {
    if (CTablePersonListImp* list = m_pGameManager->GetPersonList()) list->ShowPersonMenu(person);
    m_pSelectedPerson = person;
}

void CTableWnd::OnListChatTo(CPersonRecord* person) {
    CGameChatImp* chat = m_pGameManager->GetChat();
    if (chat && person) chat->SetChatTarget(person->nickname);
    m_pSelectedPerson = person;
}

void CTableWnd::OnChatSend(const CChatTextStyle* style, long flag, const char* text) {
    COrvPokeVelmotImp* driver = GetTableDriver();
    CGameChatImp* chat = m_pGameManager->GetChat();
    if (driver == nullptr || chat == nullptr || style == nullptr || text == nullptr) return;
    const CPersonRecord* me = driver->GetMe();
    if (me && me->IsChatForbidden()) {
        driver->PlaySkinSound("IDW_FAIL");
        if (CTableNotices* notices = driver->GetNotices())
            notices->ShowTimedNotice(kTextChatBanned, 4000);
        return;
    }
    if (driver->IsGameStarted()) {
        driver->RestartKeepAlive();
        chat->SendChatMessage(*style, flag, text);
    } else {
        chat->SendChatMessageOnStart(*style, flag, text);
    }
}

bool CTableWnd::OnCommand(UINT id, UINT code, HWND control) {
    if (id == kMagicActionCommand) {
        OnMagicActionCommand();
        return true;
    }
    return CWindow::OnCommand(id, code, control);
}

// The magic-action picker for the selected person is not built: the command is counted.
void CTableWnd::OnMagicActionCommand() {
    ++m_nMagicActionCommands;
    OutputDebugStringA("TarvekGame: magic action chosen (the picker is not built)\n");
}

COrvPokeVelmotImp* CTableWnd::GetTableDriver() const {
    return m_pGameManager ? m_pGameManager->GetTableDriver() : nullptr;
}

void CTableWnd::OnSockConnect(short result) {
    if (COrvPokeVelmotImp* driver = GetTableDriver()) driver->OnSockConnect(result);
}

void CTableWnd::OnSockData(const CEventArgs& args) {
    // The VARIANT holds the address of the bytes, valid during the event only.
    const auto* data = reinterpret_cast<const uint8_t*>(args.Pointer(0));
    const long length = args.Long(1);
    COrvPokeVelmotImp* driver = GetTableDriver();
    if (driver == nullptr) return;
    if (data == nullptr || length < 0)
        driver->OnReceiveData(nullptr, 0);
    else
        driver->OnReceiveData(data, static_cast<size_t>(length));
}

void CTableWnd::OnTimer(UINT_PTR id) {
    if (id == kTimerAdvertPage) {
        // The page is loaded once, a while after the start.
        KillTimer(id);
        NavigateAdvertPage();
    } else if (COrvPokeVelmotImp* driver = GetTableDriver()) {
        driver->OnTableTimer(static_cast<unsigned>(id));
    } else {
        KillTimer(id);
    }
    CWindow::OnTimer(id);
}

void CTableWnd::OnShop() {
    if (!OpenWebPage(*m_pWebPageLauncher, m_app.m_sShopUrl.c_str()))
        OutputDebugStringA("TarvekGame: the shop address is not a web address; nothing opened\n");
}

void CTableWnd::OnHelp() {
    if (!OpenWebPage(*m_pWebPageLauncher, m_app.m_sHelpUrl.c_str()))
        OutputDebugStringA("TarvekGame: the help address is not a web address; nothing opened\n");
}

void CTableWnd::SetWebPageLauncher(IWebPageLauncher* launcher) {
    m_pWebPageLauncher = launcher ? launcher : &m_shellLauncher;
}

void CTableWnd::NavigateAdvertPage() {
    const std::optional<std::string> address = AdvertPageAddress(
        m_app.m_sGameAdvUrl.c_str(), m_app.m_nGameType, m_app.m_nSubType, m_app.m_nRoomId);
    if (!address) {
        OutputDebugStringA("TarvekGame: no advertisement page (no address, or one too long)\n");
        return;
    }
    if (m_pAdvertBrowser) m_pAdvertBrowser->Navigate(address->c_str());
}

void CTableWnd::OnDestroy() {
    DestroyComponents();
    CWindow::OnDestroy();
}

void CTableWnd::DestroyComponents() {
    m_pGameManager.reset();
    m_pRoomHost.reset();
    if (m_pControls) m_pControls->DestroyAll();
    m_pControls.reset();
    m_timers.SetWindow(nullptr);
}

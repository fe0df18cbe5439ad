// CTableWnd: creation, the start of the table, the controls' events and timer routing.
#include "TableWnd.h"

#include "ControlContainer.h"
#include "EventRouter.h"
#include "LobbySettings.h"
#include "OrvSockIds.h"
#include "PigHandTexts.h"
#include "RoomIds.h"
#include "RoomTexts.h"
#include "TableNotices.h"
#include "TableWndLayout.h"

#include "sembra.h"
#include "tarvek.h"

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
// The person list's events. Select and Select3 are two separate numbers that lead to the same
// handler.
enum : DISPID {
    kListEventMenu = 1,
    kListEventSelect = 2,
    kListEventSelect3 = 3,
    kListEventChatTo = 4
};
// OnCommand takes this command itself; the frame never sees it.
constexpr UINT kMagicActionCommand = 50001;
// The advertisement page is loaded once, this long after the panes were created.
constexpr unsigned kAdvertPagePeriodMs = 5000;
// The table control's SelectAction event: its control bar's magic-action button.
constexpr DISPID kTableEventSelectAction = 13;
// The events the table window takes without doing anything, and the table control's Exit.
constexpr DISPID kTableEventDClick = 5;
constexpr DISPID kTableEventExit = 11;
// Events of the rules control that RouteFrameEvents gives an empty handler. Its start of a new
// hand has a working route in RoutePlayTableEvents.
enum : DISPID {
    kRulesEventStartNewTrick = 2,
    kRulesEventReceiveCards = 3,
    kRulesEventPlaySound = 4,
};

// A person travels through an event as an address in its first argument. Null passes through
// unchanged, so the handlers have to accept it.
CPersonRecord* PersonArg(const CEventArgs& args) {
    return reinterpret_cast<CPersonRecord*>(args.Pointer(0));
}

}  // namespace

// The right column is sized from the screen's width, not the window's, and before any window
// exists. On a screen 900 pixels wide the column gets 900 * 240 / 1024 = 210 pixels and the person
// list starts collapsed.
CTableWnd::CTableWnd(CLobbySettings& app) : m_app(app) {
    SetCaptionText(" 拱猪");
    const tablewnd::SRightColumn column = tablewnd::RightColumnFor(GetSystemMetrics(SM_CXSCREEN));
    SetColumnWidth(static_cast<short>(column.width));
    // The flag is only ever cleared here; on other screen widths the pane keeps the state it
    // already has.
    if (column.personListCollapsed) m_panes.expanded[kPaneMiddle] = false;
}

// DestroyComponents may already have run from OnDestroy. A second run finds no driver and empty
// pointers and does nothing more than clear the timers' window again.
CTableWnd::~CTableWnd() {
    // The settings dialog is not among the objects DestroyComponents releases, so it goes here,
    // while the driver and the controls may still exist.
    m_pSetDialog.reset();
    DestroyComponents();
}

// The library is stored before the frame reads its skin, because InitPanes hands m_skinLibrary on
// to the manager and the driver. With no library the frame's own loading is skipped and InitPanes
// is called directly.
void CTableWnd::LoadSkin(HINSTANCE skin, int unused) {
    SetSkinLibrary(skin);
    if (skin != nullptr) {
        COrvTableWnd3_Adv6::LoadSkin(skin, unused);
        return;
    }
    // As a library without string 147 gives it.
    m_skinFolder = ProgramFolder() + "\\";
    InitPanes();
}

// Builds what the start of the table needs, but not the panes themselves. The container comes
// first because its router holds the routes and the room host works on it. The manager comes last,
// and InitPanes takes its existence as the sign that the rest is ready. The frame's OnCreate runs
// after all of this, so whatever it sets off finds these members in place.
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
    // The library and the list element may have been set before the window was created, when there
    // was no room host to take them. The setters only stored them then, and they are passed on
    // here.
    m_pRoomHost->SetSkinLibrary(m_skinLibrary);
    m_pRoomHost->SetPersonListElement(m_pPersonListElement);
    m_pGameManager = std::make_unique<CGameManager>();
    return COrvTableWnd3_Adv6::OnCreate(create);
}

void CTableWnd::SetSkinLibrary(HMODULE skin) {
    m_skinLibrary = skin;
    if (m_pRoomHost) m_pRoomHost->SetSkinLibrary(skin);
}

void CTableWnd::SetPersonListElement(CPersonListShowElements* element) {
    m_pPersonListElement = element;
    if (m_pRoomHost) m_pRoomHost->SetPersonListElement(element);
}

// The room host gets the hook at once if it exists. The driver takes it from the member in
// CreateTableDriver, so a hook meant for the driver has to be set before InitPanes.
void CTableWnd::SetMessageBoxHook(std::function<void(const char*)> hook) {
    m_messageBoxHook = hook;
    if (m_pRoomHost) m_pRoomHost->SetMessageBoxHook(hook);
}

// The routes are registered before InitPanes creates the driver and the chat. The handlers
// therefore capture only this window and look up their target at each event; one that finds no
// target drops the event.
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
    // The style and the text arrive as addresses. OnChatSend checks both for null before using
    // them.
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
        // SendPhrase takes the style by reference, so an event without a style is dropped here.
        if (chat && style)
            chat->SendPhrase(*style, args.Long(1), reinterpret_cast<const char*>(args.Pointer(2)));
    });
    events.On(kChatControlId, kChatEventSave, [this](const CEventArgs&) {
        if (CGameChatImp* chat = m_pGameManager->GetChat()) chat->SaveChatRecord();
    });
    // A chat line's magic action: the control hands back the item address the line carried.
    events.On(kChatControlId, kChatEventAction, [this](const CEventArgs& args) {
        if (CPigVelmotImp* driver = GetTableDriver())
            driver->PlayChatLineAction(reinterpret_cast<const void*>(args.Pointer(0)));
    });
    // Goes through OnSelectAction and not straight to the menu command's handler, since the button
    // must first clear the person selected in the list.
    events.On(kTableControlId, kTableEventSelectAction,
              [this](const CEventArgs&) { OnSelectAction(); });
    RoutePlayTableEvents();
    RouteFrameEvents();
}

void CTableWnd::RouteFrameEvents() {
    CEventRouter& events = m_pControls->Events();
    const auto nothing = [](const CEventArgs&) {};
    events.On(kTableControlId, kTableEventDClick, nothing);
    events.On(kTableControlId, kTableEventExit, [this](const CEventArgs&) { OnExit(); });
    // All three share the empty handler, so these events count as routed but change nothing.
    for (DISPID dispid : {kRulesEventStartNewTrick, kRulesEventReceiveCards, kRulesEventPlaySound})
        events.On(kRulesControlId, dispid, nothing);
}

// Partial: the trick review's, set-up's and actions' events are ignored until they are built.
void CTableWnd::RoutePlayTableEvents() {
    CEventRouter& events = m_pControls->Events();
    events.On(kTableControlId, DISPID_TABLE_TIMEOUT,
              [this](const CEventArgs& args) { OnTableTimeOut(args.Short(0, -1)); });
    // The card and expose arrays are the control's, valid during the event only.
    events.On(kTableControlId, DISPID_TABLE_SENDCARD, [this](const CEventArgs& args) {
        if (CPigVelmotImp* driver = GetTableDriver())
            driver->OnSendCard(args.Short(0), reinterpret_cast<const card*>(args.Pointer(1)));
    });
    events.On(kTableControlId, DISPID_TABLE_REQUESTSEND, [this](const CEventArgs& args) {
        if (CPigVelmotImp* driver = GetTableDriver())
            driver->OnPlayRequest(args.Short(0), reinterpret_cast<const card*>(args.Pointer(1)));
    });
    events.On(kTableControlId, DISPID_TABLE_REQUESTDEAL, [this](const CEventArgs&) {
        if (CPigVelmotImp* driver = GetTableDriver()) driver->OnRequestDeal();
    });
    events.On(kTableControlId, DISPID_TABLE_SAVEONEHAND, [this](const CEventArgs&) {
        if (CPigVelmotImp* driver = GetTableDriver()) driver->SaveOneHand();
    });
    events.On(kTableControlId, DISPID_TABLE_EXPOSE, [this](const CEventArgs& args) {
        if (CPigVelmotImp* driver = GetTableDriver())
            driver->SendExpose(args.Short(0), reinterpret_cast<const exposeinfo*>(args.Pointer(1)));
    });
    // A refused expose only shows a notice for a limited time; nothing is sent. The notices object
    // is checked separately because a driver may exist without one.
    events.On(kTableControlId, DISPID_TABLE_EXPOSEERROR, [this](const CEventArgs&) {
        CPigVelmotImp* driver = GetTableDriver();
        if (driver != nullptr && driver->GetNotices() != nullptr)
            driver->GetNotices()->ShowTimedNotice(kTextExposeRule, kExposeRuleNoticeMs);
    });
    events.On(kRulesControlId, DISPID_ARITHMETIC_STARTNEWHAND,
              [this](const CEventArgs& args) { OnRulesStartNewHand(args.Short(0, -1)); });
}

void CTableWnd::OnTableTimeOut(short loc) {
    if (CPigVelmotImp* driver = GetTableDriver()) driver->OnTimeOut(loc);
}

void CTableWnd::OnRulesStartNewHand(short firstLoc) {
    if (CPigVelmotImp* driver = GetTableDriver()) driver->StartOneTrick(firstLoc);
}

// Gathers the setup from three places: the lobby's values, the manager's shared bitmaps and the
// frame's skin values. It is a copy taken when CreateTableDriver calls this, so the bitmaps and
// the skin folder must be in place by then.
CPlayTableSetup CTableWnd::MakePlayTableSetup() const {
    CPlayTableSetup setup;
    setup.m_nSeatNum = m_app.m_nSeatNum;
    setup.m_bPlayer = m_app.m_bPlayer != 0;
    setup.m_nSubType = m_app.m_nSubType;
    setup.m_nPlayTime = m_app.m_nPlayTime;
    setup.m_nBkColour = static_cast<long>(m_look.tableColour);
    // Handles are stored as plain integers, which carry no ownership. The bitmaps have to stay
    // alive for as long as the setup's user draws with them.
    auto handle = [](HGDIOBJ object) { return reinterpret_cast<intptr_t>(object); };
    setup.m_hCardsLarge = handle(CGameManager::g_hCardsLarge);
    setup.m_hCardsBack = handle(CGameManager::g_hCardsBack);
    setup.m_hCardsSmall = handle(CGameManager::g_hCardsSmall);
    setup.m_hTableBk = handle(CGameManager::g_hTableBk);
    setup.m_hListLeft = handle(GetListBitmap(0));
    setup.m_hListMid = handle(GetListBitmap(1));
    setup.m_hListRight = handle(GetListBitmap(2));
    // The count comes from the setup's array, so GetCornerBitmaps must offer at least that many
    // entries.
    for (size_t i = 0; i < setup.m_corners.size(); ++i)
        setup.m_corners[i] = handle(GetCornerBitmaps()[i]);
    setup.m_sAdvUrl = m_app.m_sTableAdvUrl;
    // Everything from the last backslash on is cut off: "C:\Game\" and "C:\Game\Skin" both give
    // "C:\Game". A folder without any backslash gives an empty string.
    const std::string& folder = GetSkinFolder();
    const size_t slash = folder.rfind('\\');
    setup.m_sProgramFolder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    setup.m_sResourcePath = m_app.m_sDllFileName;
    // The setup's own default step is passed through m_timers, so the period hook can change the
    // play clock's step as it does the timers' periods.
    setup.m_nClockStepMs = static_cast<long>(
        m_timers.Period(kPeriodPlayClockStep, static_cast<unsigned>(setup.m_nClockStepMs)));
    return setup;
}

// Maps the frame's five colours by position; the third one is the text colour.
CDialogColors CTableWnd::DialogColours() const {
    CDialogColors colours;
    colours.m_colour1 = m_dialogColours.first;
    colours.m_colour2 = m_dialogColours.second;
    colours.m_textColour = m_dialogColours.third;
    colours.m_colour4 = static_cast<COLORREF>(m_dialogColours.fourth);
    colours.m_colour5 = static_cast<COLORREF>(m_dialogColours.fifth);
    colours.m_bitmap = GetDialogBitmap();
    return colours;
}

void CTableWnd::InitPanes() {
    // Without a manager, that is before OnCreate, this returns with the flag still clear, so a
    // later call can still start the table. Once the flag is set, further calls do nothing, even
    // if a step failed.
    if (m_bPanesCreated || !m_pGameManager) return;
    // Set before the steps run, so a call that comes back in during a step cannot start them a
    // second time.
    m_bPanesCreated = true;
    m_pGameManager->SetSkinModule(m_skinLibrary);
    if (!RunPaneSteps(*this)) m_app.m_bStartupFailed = 1;
    // A layout made before the panes existed placed nothing.
    PlacePaneControls();
}

// Runs one step and returns false if it fails the start. Later steps run even after a failure, so
// a step cannot rely on an earlier one having succeeded.
bool CTableWnd::RunPaneStep(EPaneStep step) {
    // Both objects exist here: OnCreate makes the room host before the manager, and InitPanes goes
    // no further without a manager.
    CGameManager& manager = *m_pGameManager;
    IRoomHost& host = *m_pRoomHost;
    switch (step) {
        case EPaneStep::CreateVelmotImp:
            manager.CreateVelmotImp(m_app.m_nSubType, m_app);
            return true;
        case EPaneStep::PassGameTypes:
            manager.SetGameTypes(m_app.m_nServiceType, m_app.m_nGameType, m_app.m_nSubType);
            manager.SetPlayFlag(m_app.m_bPlayer != 0);
            manager.SetReviewMode(m_app.m_bReviewMode != 0);
            manager.SetDoubleFlag(m_app.m_bDoubleTable != 0);
            return true;
        // The socket is tried in review mode too, as it is the left side of the condition; review
        // mode only forgives its failure.
        case EPaneStep::CreateSocket:
            // Without the socket control the table cannot talk to the server: the start fails.
            return manager.CreateSocket(*m_pControls, m_app.m_nSeatNum) || m_app.m_bReviewMode;
        case EPaneStep::CreateShowBoard:
            return manager.CreateShowBoard(host);
        case EPaneStep::CreatePersonList:
            // The columns are set on the list just created, so a failed creation has to leave
            // before GetPersonList is used.
            if (!manager.CreatePersonList(host)) return false;
            manager.GetPersonList()->InitColumns(m_app.m_bDoubleTable != 0, m_app.m_nSeatNum,
                                                 m_app.m_pMe);
            return true;
        case EPaneStep::CreateChat:
            if (!manager.CreateChat(host)) return false;
            SetChatLogPath();
            return true;
        case EPaneStep::CreateTableDriver:
            return CreateTableDriver();
        case EPaneStep::ApplyPaneSkins:
            manager.ApplyPaneSkins();
            return true;
        case EPaneStep::GiveChatColour:
            // The chat's colour is one of the skin values ApplyPaneSkins handed it.
            return true;
        // Without a skin library the driver is given no colours and keeps what it has. A missing
        // driver is no failure of this step either.
        case EPaneStep::GiveDialogColours:
            if (CPigVelmotImp* driver = GetTableDriver(); driver != nullptr && m_skinLibrary)
                driver->SetDialogColors(DialogColours());
            return true;
        case EPaneStep::ArmAdvertPageTimer:
            // A window timer repeats until it is killed; OnTimer kills this one at its first tick,
            // which makes it fire once.
            m_timers.SetTimer(kTimerAdvertPage, kAdvertPagePeriodMs);
            return true;
    }
    return true;
}

// The chat's log of what it shows, in the user's temporary folder (removed with the pane).
void CTableWnd::SetChatLogPath() {
    CGameChatImp* chat = m_pGameManager->GetChat();
    if (chat == nullptr) return;
    char folder[MAX_PATH] = {};
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    // GetTempPathA returns 0 on failure, and a length beyond the buffer when the folder does not
    // fit. The 32 spare characters hold the file name: 12 for "tarvek_chat_", at most 10 digits, 4
    // for ".log" and the closing zero make 27. If the folder is too long, the chat simply gets no
    // log path.
    if (length == 0 || length >= MAX_PATH - 32) return;
    char path[MAX_PATH] = {};
    // The folder from GetTempPathA already ends with a backslash, so the format adds none. The
    // process id keeps the logs of two games running at once apart.
    std::snprintf(path, sizeof path, "%starvek_chat_%lu.log", folder,
                  static_cast<unsigned long>(GetCurrentProcessId()));
    chat->SetChatLogPath(path);
}

// The driver gets the table's setup before its controls exist; the exit questions after.
bool CTableWnd::CreateTableDriver() {
    CGameManager& manager = *m_pGameManager;
    // The driver object already exists from the CreateVelmotImp step; what is still to be created
    // are its controls.
    if (CPigVelmotImp* driver = manager.GetTableDriver()) {
        driver->SetPlayTableSetup(MakePlayTableSetup());
        driver->SetSkinModule(m_skinLibrary);
        driver->SetSkinFolder(GetSkinFolder());
        driver->SetHeadIcons(m_pHeadIcons);
        // An empty hook is not passed on, so the driver then keeps its own way of showing
        // messages.
        if (m_messageBoxHook) driver->SetMessageBoxHook(m_messageBoxHook);
    }
    // The result is kept and returned only at the end, so the exit questions are connected even
    // when this creation reports a failure.
    const bool created = manager.CreateTableDriver(m_hWnd, *m_pControls, m_timers) != 0;
    CPigVelmotImp* driver = GetTableDriver();
    if (driver != nullptr && driver->GetNotices() != nullptr) {
        // The questions work on the driver's notices and leave operations, and the driver holds
        // only a raw pointer back. DestroyComponents therefore has to clear that pointer, then
        // delete the questions, and only then the driver.
        m_pExitQuestions =
            std::make_unique<CExitQuestions>(m_hWnd, *driver->GetNotices(), driver->GetLeave());
        driver->SetExitQuestions(m_pExitQuestions.get());
    }
    return created;
}

// The picker's proposed receiver, kept by id in the action catalogue (-1: everybody).
void CTableWnd::SelectPerson(const CPersonRecord* person) {
    if (COrvPokeVelmotImp* driver = GetTableDriver())
        driver->GetActions().SetSelectedPerson(person != nullptr ? static_cast<int32_t>(person->id)
                                                                 : kNoSelectedPerson);
}

CPersonRecord* CTableWnd::GetSelectedPerson() const {
    COrvPokeVelmotImp* driver = GetTableDriver();
    return driver != nullptr ? driver->GetActions().GetSelectedPerson() : nullptr;
}

void CTableWnd::OnListMenu(CPersonRecord* person) {
    // Before the menu: its 魔法动作 opens the picker for this person.
    SelectPerson(person);
    if (CTablePersonListImp* list = m_pGameManager->GetPersonList()) list->ShowPersonMenu(person);
}

void CTableWnd::OnListChatTo(CPersonRecord* person) {
    CGameChatImp* chat = m_pGameManager->GetChat();
    // A null person leaves the chat's target as it was, while the line below still resets the
    // picker to everybody.
    if (chat && person) chat->SetChatTarget(person->nickname);
    SelectPerson(person);
}

// Sends what the user typed, by one of two ways depending on whether the game has started. Nothing
// happens if the driver, the chat, the style or the text is missing.
void CTableWnd::OnChatSend(const CChatTextStyle* style, long flag, const char* text) {
    COrvPokeVelmotImp* driver = GetTableDriver();
    CGameChatImp* chat = m_pGameManager->GetChat();
    if (driver == nullptr || chat == nullptr || style == nullptr || text == nullptr) return;
    const CPersonRecord* me = driver->GetMe();
    // The ban is checked before either way of sending, so it holds before and during a game.
    // Without an own record the user does not count as banned.
    if (me && me->IsChatForbidden()) {
        driver->PlaySkinSound("IDW_FAIL");
        if (CTableNotices* notices = driver->GetNotices())
            notices->ShowTimedNotice(kTextChatBanned, 4000);
        return;
    }
    // Only a message sent during a game restarts the keep-alive; before the start the chat's other
    // send is used and the keep-alive is left alone.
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
    return COrvTableWnd3_Adv6::OnCommand(id, code, control);
}

// The picker, for the selected person.
void CTableWnd::OnMagicActionCommand() {
    // Counted before the driver is looked up, so a request made without a driver counts as well.
    ++m_nMagicActionCommands;
    if (COrvPokeVelmotImp* driver = GetTableDriver()) driver->ShowActionPicker(m_hWnd);
}

// The control bar's button: the picker for everybody.
void CTableWnd::OnSelectAction() {
    // Has to come first: the picker proposes the stored person, and without this it would offer
    // whoever the person list selected last.
    SelectPerson(nullptr);
    OnMagicActionCommand();
}

// Null whenever there is no manager, as before OnCreate and after DestroyComponents, so callers
// have to check the result.
CPigVelmotImp* CTableWnd::GetTableDriver() const {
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
    // The driver is told of the event even when it carries nothing usable, as a null address with
    // length 0. The check on the sign must come before the cast, since -1 as a size_t would become
    // the largest possible length.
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
    // The frame gets every tick as well, including those handled above.
    COrvTableWnd3_Adv6::OnTimer(id);
}

// The launcher is dereferenced without a check because SetWebPageLauncher never leaves it null. An
// address that is refused only produces a debug line; the user sees no message.
void CTableWnd::OnShop() {
    if (!OpenWebPage(*m_pWebPageLauncher, m_app.m_sShopUrl.c_str()))
        OutputDebugStringA("TarvekGame: the shop address is not a web address; nothing opened\n");
}

void CTableWnd::OnHelp() {
    if (!OpenWebPage(*m_pWebPageLauncher, m_app.m_sHelpUrl.c_str()))
        OutputDebugStringA("TarvekGame: the help address is not a web address; nothing opened\n");
}

void CTableWnd::SetWebPageLauncher(IWebPageLauncher* launcher) {
    // Null means back to the shell's launcher, which keeps the pointer usable for OnShop and
    // OnHelp.
    m_pWebPageLauncher = launcher ? launcher : &m_shellLauncher;
}

// The address is built from the lobby's advertisement address and the game, sub-type and room
// numbers. No result ends in a debug line, and a missing browser skips the navigation silently.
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
    // The components go before the frame's own clean-up, while the window that is parent to the
    // controls still exists.
    DestroyComponents();
    COrvTableWnd3_Adv6::OnDestroy();
}

// The order follows who uses whom: the driver lets go of the exit questions, the questions go
// before the driver they work on, the manager and the room host go before the container that holds
// their controls. The timers lose their window last, since the driver was given them and may use
// them until it is gone.
void CTableWnd::DestroyComponents() {
    if (COrvPokeVelmotImp* driver = GetTableDriver()) driver->SetExitQuestions(nullptr);
    m_pExitQuestions.reset();
    m_pGameManager.reset();
    m_pRoomHost.reset();
    if (m_pControls) m_pControls->DestroyAll();
    m_pControls.reset();
    m_timers.SetWindow(nullptr);
}

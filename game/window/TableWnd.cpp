// CTableWnd: creation, the start of the table, the socket control's events and timer routing.
#include "TableWnd.h"

#include "ControlContainer.h"
#include "EventRouter.h"
#include "LobbySettings.h"
#include "OrvSockIds.h"
#include "RoomIds.h"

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
    m_pGameManager = std::make_unique<CGameManager>();
    return CWindow::OnCreate(create);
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
    if (!manager.CreateTableDriver(m_hWnd, m_timers)) m_app.m_bStartupFailed = 1;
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
        // The advertisement page is not built: the timer only stops.
        KillTimer(id);
    } else if (COrvPokeVelmotImp* driver = GetTableDriver()) {
        driver->OnTableTimer(static_cast<unsigned>(id));
    } else {
        KillTimer(id);
    }
    CWindow::OnTimer(id);
}

void CTableWnd::OnDestroy() {
    DestroyComponents();
    CWindow::OnDestroy();
}

void CTableWnd::DestroyComponents() {
    m_pGameManager.reset();
    if (m_pControls) m_pControls->DestroyAll();
    m_pControls.reset();
    m_timers.SetWindow(nullptr);
}

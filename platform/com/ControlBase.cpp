// OLE control interfaces shared by every control of the layer.
#include "ControlBase.h"

#include "ErrorInfo.h"

#include <ole2.h>
#include <olectl.h>

// Implements what a control owes its host: it keeps the client site, activates in place, tracks
// its rectangle and answers questions about class, size and sinks. Activation enters through
// DoVerb and runs in InPlaceActivate, which settles windowless or windowed mode, records the
// site's rectangle and calls the virtual window hooks. InPlaceDeactivate undoes this and is
// reached from the host, from Close and from FinalRelease. A client site must be known before
// activation. The class id is held by reference, so the CLSID passed in has to outlive the
// control.
CControlBase::CControlBase(const CLSID& clsid) : m_clsid(clsid) {}

CControlBase::~CControlBase() = default;

// IID_IUnknown must give the same pointer each time, since COM compares that pointer to tell
// objects apart. Several bases inherit IUnknown, so the cast to IOleObject picks one of them for
// good.
IUnknown* CControlBase::FindInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject))
        return static_cast<IOleObject*>(this);
    // Both in-place interfaces derive from IOleWindow, so a plain cast to it would be ambiguous;
    // the in-place object's copy is used.
    if (IsEqualIID(iid, IID_IOleInPlaceObject) || IsEqualIID(iid, IID_IOleWindow))
        return static_cast<IOleInPlaceObject*>(this);
    if (IsEqualIID(iid, IID_IOleInPlaceActiveObject))
        return static_cast<IOleInPlaceActiveObject*>(this);
    if (IsEqualIID(iid, IID_IOleControl)) return static_cast<IOleControl*>(this);
    if (IsEqualIID(iid, IID_IViewObject2) || IsEqualIID(iid, IID_IViewObject))
        return static_cast<IViewObject2*>(this);
    if (IsEqualIID(iid, IID_IPersistStreamInit)) return static_cast<IPersistStreamInit*>(this);
    if (IsEqualIID(iid, IID_IPersistStorage)) return static_cast<IPersistStorage*>(this);
    // IPersist is also inherited twice, through stream and storage persistence, and is answered
    // from the stream side.
    if (IsEqualIID(iid, IID_IPersist)) return static_cast<IPersistStreamInit*>(this);
    return nullptr;
}

void CControlBase::FinalRelease() {
    // A host that let go without Close: the window and the site go now.
    InPlaceDeactivate();
    m_clientSite.Reset();
    m_adviseHolder.Reset();
    m_viewSink.Reset();
}

STDMETHODIMP CControlBase::SetClientSite(IOleClientSite* site) {
    m_clientSite = CInterfacePtr<IOleClientSite>(site);
    return S_OK;
}

STDMETHODIMP CControlBase::GetClientSite(IOleClientSite** site) {
    return m_clientSite.CopyTo(site);
}

STDMETHODIMP CControlBase::Close(DWORD) {
    // Deactivation comes before the close notice, so sinks hear OnClose when the window is already
    // gone. The client site stays set; the host clears it with SetClientSite(nullptr).
    InPlaceDeactivate();
    if (m_adviseHolder) {
        m_adviseHolder->SendOnClose();
        m_adviseHolder.Reset();
    }
    return S_OK;
}

STDMETHODIMP CControlBase::GetMoniker(DWORD, DWORD, IMoniker** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CControlBase::GetClipboardData(DWORD, IDataObject** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CControlBase::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT pos) {
    // A site passed with the verb is only a fallback: one set earlier through SetClientSite is
    // kept.
    if (site && !m_clientSite) SetClientSite(site);
    switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE:
        case OLEIVERB_UIACTIVATE:
            return InPlaceActivate(verb, pos);
        case OLEIVERB_HIDE:
            ShowControlWindow(false);
            return S_OK;
        default:
            // Unhandled negative verbs are predefined OLE ones and fail, so OLEIVERB_OPEN (-2)
            // gives E_NOTIMPL. An unknown positive verb such as 5 gives OLEOBJ_S_INVALIDVERB,
            // which is a success code, so FAILED does not catch it.
            return verb < 0 ? E_NOTIMPL : OLEOBJ_S_INVALIDVERB;
    }
}

// Can be called again while active: the block for first activation is then skipped, and the call
// only adds UI activation if asked for and shows the window again, which also ends an earlier
// OLEIVERB_HIDE.
HRESULT CControlBase::InPlaceActivate(LONG verb, const RECT* pos) {
    if (!m_clientSite) return E_UNEXPECTED;
    if (!m_inPlaceActive) {
        CInterfacePtr<IOleInPlaceSite> site;
        if (FAILED(m_clientSite.As(site))) return E_NOINTERFACE;
        // Compared with S_OK because a site refuses with S_FALSE, which FAILED would let through.
        if (site->CanInPlaceActivate() != S_OK) return E_FAIL;
        CInterfacePtr<IOleInPlaceSiteWindowless> windowlessSite;
        // Three conditions have to hold: the control can draw without a window, the site has the
        // windowless interface, and it agrees at this moment. Otherwise activation takes the
        // windowed path.
        m_windowless = CanBeWindowless() && SUCCEEDED(site.As(windowlessSite)) &&
                       windowlessSite->CanWindowlessActivate() == S_OK;
        BOOL noRedraw = FALSE;
        HRESULT hr = m_windowless
                         ? windowlessSite->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS)
                         : site->OnInPlaceActivate();
        if (FAILED(hr)) {
            m_windowless = false;
            return hr;
        }
        m_inPlaceSite = site;
        m_inPlaceActive = true;

        HWND parent = nullptr;
        site->GetWindow(&parent);
        CInterfacePtr<IOleInPlaceFrame> frame;
        CInterfacePtr<IOleInPlaceUIWindow> document;
        // The site's rectangle wins over the caller's. If GetWindowContext fails, pos is used, and
        // if that is null too, m_position keeps what an earlier SetObjectRects stored.
        RECT position = pos ? *pos : RECT{};
        RECT clip = position;
        OLEINPLACEFRAMEINFO frameInfo = {};
        frameInfo.cb = sizeof(frameInfo);
        if (SUCCEEDED(
                site->GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo)))
            m_position = position;
        else if (pos)
            m_position = *pos;
        hr = m_windowless ? S_OK : CreateControlWindow(parent, m_position);
        // The site has already been told of the activation, so it must be told of the end as well.
        // The own state is cleared first, so a call back from the site finds the control inactive.
        if (FAILED(hr)) {
            m_inPlaceActive = false;
            m_inPlaceSite.Reset();
            site->OnInPlaceDeactivate();
            return hr;
        }
    }
    // Without a window there is nothing to focus, so the UI step is skipped and the call still
    // succeeds. The flag is set before OnUIActivate and SetFocus, so a nested call does not repeat
    // the step.
    if (verb == OLEIVERB_UIACTIVATE && !m_uiActive && ControlWindow()) {
        m_uiActive = true;
        m_inPlaceSite->OnUIActivate();
        SetFocus(ControlWindow());
    }
    ShowControlWindow(true);
    return S_OK;
}

STDMETHODIMP CControlBase::EnumVerbs(IEnumOLEVERB** out) { return OleRegEnumVerbs(m_clsid, out); }

STDMETHODIMP CControlBase::GetUserClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = m_clsid;
    return S_OK;
}

STDMETHODIMP CControlBase::GetUserType(DWORD form, LPOLESTR* type) {
    return OleRegGetUserType(m_clsid, form, type);
}

// Only stores the size in HIMETRIC for GetExtent; the window is moved by SetObjectRects, in
// pixels.
STDMETHODIMP CControlBase::SetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!size) return E_POINTER;
    m_extent = *size;
    return S_OK;
}

STDMETHODIMP CControlBase::GetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!size) return E_POINTER;
    *size = m_extent;
    return S_OK;
}

STDMETHODIMP CControlBase::Advise(IAdviseSink* sink, DWORD* cookie) {
    // The holder is created on the first Advise and dropped by Close, so an Advise after Close
    // starts a new one.
    if (!m_adviseHolder) {
        HRESULT hr = CreateOleAdviseHolder(m_adviseHolder.Put());
        if (FAILED(hr)) return hr;
    }
    return m_adviseHolder->Advise(sink, cookie);
}

STDMETHODIMP CControlBase::Unadvise(DWORD cookie) {
    if (!m_adviseHolder) return OLE_E_NOCONNECTION;
    return m_adviseHolder->Unadvise(cookie);
}

STDMETHODIMP CControlBase::EnumAdvise(IEnumSTATDATA** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // No holder means no connections: the call succeeds with a null enumerator, which callers have
    // to test.
    if (!m_adviseHolder) return S_OK;
    return m_adviseHolder->EnumAdvise(out);
}

STDMETHODIMP CControlBase::GetMiscStatus(DWORD aspect, DWORD* status) {
    return OleRegGetMiscStatus(m_clsid, aspect, status);
}

STDMETHODIMP CControlBase::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = ControlWindow();
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP CControlBase::InPlaceDeactivate() {
    if (!m_inPlaceActive) return S_OK;
    // Goes first because it still needs m_inPlaceSite to report the loss of UI activation.
    UIDeactivate();
    // Cleared before the window is destroyed and the site called, so a nested InPlaceDeactivate
    // returns at once.
    m_inPlaceActive = false;
    m_windowless = false;
    DestroyControlWindow();
    // Moved into a local, so the member is already empty while the site handles the notice, yet
    // the site stays referenced until the call returns.
    CInterfacePtr<IOleInPlaceSite> site = std::move(m_inPlaceSite);
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
}

void CControlBase::MoveControlWindow(const RECT& position) {
    if (HWND window = ControlWindow())
        MoveWindow(window, position.left, position.top, position.right - position.left,
                   position.bottom - position.top, TRUE);
}

void CControlBase::ShowControlWindow(bool show) {
    // SW_SHOWNA shows the window without activating it, so focus moves only in the UI activation
    // step.
    if (HWND window = ControlWindow()) ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
}

void CControlBase::InvalidateControl() {
    // A windowless control has to ask its site, as the pixels belong to the host's window. The
    // null rectangle means the whole control, and FALSE leaves the background unerased.
    if (m_windowless) {
        CInterfacePtr<IOleInPlaceSiteWindowless> site;
        if (m_inPlaceSite && SUCCEEDED(m_inPlaceSite.As(site)))
            site->InvalidateRect(nullptr, FALSE);
        return;
    }
    if (HWND window = ControlWindow()) ::InvalidateRect(window, nullptr, FALSE);
}

STDMETHODIMP CControlBase::UIDeactivate() {
    if (!m_uiActive) return S_OK;
    m_uiActive = false;
    if (m_inPlaceSite) m_inPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP CControlBase::SetObjectRects(LPCRECT pos, LPCRECT) {
    if (!pos) return E_POINTER;
    // Stored even when there is no window, because Draw falls back to this rectangle and
    // PositionRect returns it.
    m_position = *pos;
    MoveControlWindow(m_position);
    return S_OK;
}

STDMETHODIMP CControlBase::GetControlInfo(CONTROLINFO* info) {
    if (!info) return E_POINTER;
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
}

STDMETHODIMP CControlBase::FreezeEvents(BOOL freeze) {
    // Counted for the host's sake only: events fire regardless, as the controls' hosts expect.
    m_freezeCount += freeze ? 1 : (m_freezeCount > 0 ? -1 : 0);
    return S_OK;
}

STDMETHODIMP CControlBase::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC draw,
                                LPCRECTL bounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                                ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!draw) return E_INVALIDARG;
    // A host may pass null bounds for a windowless control that is active in place; the rectangle
    // from activation or SetObjectRects is used then.
    RECT area =
        bounds ? RECT{bounds->left, bounds->top, bounds->right, bounds->bottom} : m_position;
    return GuardComMethod(IID_IViewObject, [&] {
        OnDraw(draw, area);
        return S_OK;
    });
}

STDMETHODIMP CControlBase::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** set) {
    if (set) *set = nullptr;
    return S_FALSE;
}

STDMETHODIMP CControlBase::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    m_viewAspects = aspects;
    m_viewFlags = flags;
    m_viewSink = CInterfacePtr<IAdviseSink>(sink);
    return S_OK;
}

STDMETHODIMP CControlBase::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    // Each output is optional, and the sink is handed out only when asked for.
    if (aspects) *aspects = m_viewAspects;
    if (flags) *flags = m_viewFlags;
    if (sink) return m_viewSink.CopyTo(sink);
    return S_OK;
}

STDMETHODIMP CControlBase::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
    // Forwards to the IOleObject version, so both interfaces report the same size.
    return GetExtent(aspect, size);
}

STDMETHODIMP CControlBase::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = m_clsid;
    return S_OK;
}

STDMETHODIMP CControlBase::GetSizeMax(ULARGE_INTEGER* size) {
    if (!size) return E_POINTER;
    size->QuadPart = 0;
    return S_OK;
}

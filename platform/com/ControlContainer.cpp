// The host window's controls and the minimal in-place frame their sites share.
#include "ControlContainer.h"

#include "ControlSite.h"

namespace {

// The frame of in-place activation: the host window, with no menus, tools or status line.
class CInPlaceFrame : public CComRoot, public IOleInPlaceFrame {
public:
    STDMETHODIMP GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = m_host;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // This and the next two answers tell a control that the frame has no room for toolbars, so it
    // should not try to place any.
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    // Accepted without being kept: an error here could make a control give up its UI activation.
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE means the key was not used, so the message continues on its normal way.
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

protected:
    // The host's own object: not counted in the module lock.
    explicit CInPlaceFrame(HWND host) : CComRoot(false), m_host(host) {}
    IUnknown* FindInterface(REFIID iid) override {
        // IOleInPlaceFrame derives from IOleInPlaceUIWindow and that from IOleWindow, so one
        // pointer serves all four ids.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleWindow) ||
            IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame))
            return static_cast<IOleInPlaceFrame*>(this);
        return nullptr;
    }

private:
    // A plain handle that is not owned; it has to stay valid while a control can still ask for it.
    HWND m_host;
};

}  // namespace

CControlContainer::CControlContainer(HWND host) : m_host(host) {}

CControlContainer::~CControlContainer() { DestroyAll(); }

// The id is claimed in the table first, then the control is created and activated. The local
// reference keeps the site alive even if an event handler destroys this control during activation,
// and the erase by key then finds nothing to do.
HRESULT CControlContainer::CreateControl(REFCLSID clsid, UINT controlId, const RECT& position) {
    if (HasControl(controlId)) return HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS);
    CComObjectRef<CControlSite> site;
    HRESULT hr = CreateComObjectRef(site, *this, controlId);
    if (FAILED(hr)) return hr;
    // Kept before Create: the control may fire events while it activates.
    m_sites[controlId] = {site.object, site.owner};
    hr = site.object->Create(clsid, position);
    if (FAILED(hr)) m_sites.erase(controlId);
    return hr;
}

HRESULT CControlContainer::CreateControl(const wchar_t* progId, UINT controlId,
                                         const RECT& position) {
    CLSID clsid;
    // A ProgID that is not registered fails here, before the table is touched.
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr)) return hr;
    return CreateControl(clsid, controlId, position);
}

// An unknown id is ignored. Moving the entry out also carries its owning reference along; erasing
// it alone could free the site before Destroy runs on it.
void CControlContainer::DestroyControl(UINT controlId) {
    auto found = m_sites.find(controlId);
    if (found == m_sites.end()) return;
    // Out of the table first: the control's last events during Close find no site.
    CHostedControl hosted = std::move(found->second);
    m_sites.erase(found);
    hosted.site->Destroy();
}

// Takes the first entry afresh each round, since DestroyControl erases it and closing may change
// the table further. The frame goes last, and GetFrame makes a new one if the container is used
// again.
void CControlContainer::DestroyAll() {
    while (!m_sites.empty()) DestroyControl(m_sites.begin()->first);
    m_frame.Reset();
}

// The pointer leads into the map: it survives the insertion or removal of other controls, but not
// the removal of this one, so it must not be kept across DestroyControl.
const CControlContainer::CHostedControl* CControlContainer::Find(UINT controlId) const {
    auto found = m_sites.find(controlId);
    return found == m_sites.end() ? nullptr : &found->second;
}

HRESULT CControlContainer::QueryControl(UINT controlId, REFIID iid, void** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    const CHostedControl* hosted = Find(controlId);
    // The second test matters because CreateControl stores the site before its control exists, so
    // an entry can be present with nothing to query.
    if (!hosted || !hosted->site->Control()) return E_INVALIDARG;
    return hosted->site->Control()->QueryInterface(iid, out);
}

HWND CControlContainer::ControlWindow(UINT controlId) const {
    const CHostedControl* hosted = Find(controlId);
    // Null can mean an unknown id as well as a control without a window; HasControl tells them
    // apart.
    return hosted ? hosted->site->ControlWindow() : nullptr;
}

void CControlContainer::MoveControl(UINT controlId, const RECT& position) {
    if (const CHostedControl* hosted = Find(controlId)) hosted->site->Move(position);
}

// The frame is built on first demand and then shared by the sites. The caller receives a reference
// of its own and must release it.
HRESULT CControlContainer::GetFrame(IOleInPlaceFrame** out) {
    if (!m_frame) {
        HRESULT hr =
            CreateComObject<CInPlaceFrame>(IID_IOleInPlaceFrame, m_frame.PutVoid(), m_host);
        if (FAILED(hr)) return hr;
    }
    return m_frame.CopyTo(out);
}

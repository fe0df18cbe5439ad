// One hosted control's site and its event sink.
#include "ControlSite.h"

#include "ControlContainer.h"
#include "ErrorInfo.h"

#include "Gdi.h"

#include <ole2.h>
#include <olectl.h>

namespace {

// Pixels per inch of the screen, across and down (96 when there is no screen to ask).
SIZE ScreenPixelsPerInch() {
    CClientDC screen(nullptr);
    if (!screen.Get()) return SIZE{96, 96};
    return SIZE{GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)};
}

}  // namespace

// The sink advised on the control's default event interface: every event goes to the
// container's router under the site's control id. Detached when the site lets the control go.
class CEventSink : public CComRoot, public IDispatch {
public:
    // A control may hold its sink reference longer than the site lives. After this call Invoke
    // succeeds without touching the container, which may be gone.
    void Detach() { m_container = nullptr; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** out) override {
        if (out) *out = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO*, UINT*) override {
        if (result) VariantInit(result);
        if (!m_container) return S_OK;
        // Dispatch takes the parameters by reference, so an event sent with null parameters gets
        // this empty set.
        DISPPARAMS none = {};
        // The handlers run inside the control's own call, so an exception has to become an error
        // result and not unwind through the control.
        return GuardComMethod(IID_IDispatch, [&] {
            m_container->Events().Dispatch(m_controlId, id, params ? *params : none);
            return S_OK;
        });
    }

protected:
    // The host's own helper objects: they must not keep a local server's module alive.
    CEventSink(CControlContainer& container, UINT controlId, const IID& eventIid)
        : CComRoot(false), m_container(&container), m_controlId(controlId), m_eventIid(eventIid) {}

    IUnknown* FindInterface(REFIID iid) override {
        // Connection points commonly query the sink for the event interface itself. A
        // dispinterface is called through IDispatch, so the same pointer is right for it.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, m_eventIid))
            return static_cast<IDispatch*>(this);
        return nullptr;
    }

private:
    CControlContainer* m_container;
    UINT m_controlId;
    // Held by value, because AdviseEvents passes a local variable that ends before the sink does.
    IID m_eventIid;
};

// Like the event sink, a site is the host's own object and does not count in the module lock.
CControlSite::CControlSite(CControlContainer& container, UINT controlId)
    : CComRoot(false), m_container(&container), m_controlId(controlId) {}

CControlSite::~CControlSite() = default;

IUnknown* CControlSite::FindInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
        return static_cast<IOleClientSite*>(this);
    // The windowless site interface is not answered here, so a CControlBase control hosted by this
    // site takes the windowed path.
    if (IsEqualIID(iid, IID_IOleInPlaceSite) || IsEqualIID(iid, IID_IOleWindow))
        return static_cast<IOleInPlaceSite*>(this);
    if (IsEqualIID(iid, IID_IOleControlSite)) return static_cast<IOleControlSite*>(this);
    // This IDispatch is where controls read the ambient properties.
    if (IsEqualIID(iid, IID_IDispatch)) return static_cast<IDispatch*>(this);
    return nullptr;
}

HRESULT CControlSite::Create(REFCLSID clsid, const RECT& position) {
    // A site serves one control once: Destroy clears m_container, so a second Create fails here
    // even after a clean end.
    if (!m_container || m_control) return E_UNEXPECTED;
    m_position = position;
    CInterfacePtr<IUnknown> control;
    TARVEK_RETURN_IF_FAILED(
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control.PutVoid()));
    CInterfacePtr<IOleObject> oleObject;
    TARVEK_RETURN_IF_FAILED(control.As(oleObject));
    // The members are set only once both interfaces are there, so the early returns above leave
    // nothing to undo.
    m_control = control;
    m_oleObject = oleObject;

    IOleClientSite* self = static_cast<IOleClientSite*>(this);
    // Stays 0 if the status cannot be read, which selects the usual order of state first and site
    // second.
    DWORD misc = 0;
    oleObject->GetMiscStatus(DVASPECT_CONTENT, &misc);
    // Controls with this flag read ambient properties while they initialise, so they need the site
    // before InitNew.
    if (misc & OLEMISC_SETCLIENTSITEFIRST) oleObject->SetClientSite(self);
    HRESULT hr = InitNewState(control.Get());
    if (SUCCEEDED(hr) && !(misc & OLEMISC_SETCLIENTSITEFIRST)) hr = oleObject->SetClientSite(self);
    if (SUCCEEDED(hr)) {
        // The extent in HIMETRIC (0.01 mm) from the pixel size, at the screen's resolution.
        const SIZE dpi = ScreenPixelsPerInch();
        // MulDiv rounds to nearest: at 96 pixels per inch, 96 pixels give 2540 and 200 pixels give
        // 5292 (5291.67 rounded).
        SIZEL extent = {MulDiv(position.right - position.left, 2540, dpi.cx),
                        MulDiv(position.bottom - position.top, 2540, dpi.cy)};
        oleObject->SetExtent(DVASPECT_CONTENT, &extent);
        // Events first: a control may fire while it activates.
        AdviseEvents(control.Get());
        hr = oleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, self, 0,
                               m_container->HostWindow(), &m_position);
    }
    // From here the control may hold the site, an event connection or a window, so the full
    // teardown runs. It also makes this site unusable.
    if (FAILED(hr)) {
        Destroy();
        return hr;
    }
    // Set only after activation, so until here ControlWindow returns null and Move just records
    // the rectangle.
    control.As(m_inPlaceObject);
    if (HWND window = ControlWindow())
        SetWindowLongPtrW(window, GWLP_ID, static_cast<LONG_PTR>(m_controlId));
    return S_OK;
}

HRESULT CControlSite::InitNewState(IUnknown* control) {
    CInterfacePtr<IPersistStreamInit> stream;
    // Stream persistence is tried first because its InitNew needs no storage object.
    if (SUCCEEDED(control->QueryInterface(IID_IPersistStreamInit, stream.PutVoid())))
        return stream->InitNew();
    CInterfacePtr<IPersistStorage> storage;
    if (FAILED(control->QueryInterface(IID_IPersistStorage, storage.PutVoid())))
        return S_OK;  // a control without persistence starts fresh anyway
    CInterfacePtr<ILockBytes> bytes;
    // Storage persistence needs a real storage to start from, so an empty compound file is built
    // in memory. TRUE frees that memory with the last reference to the byte array.
    TARVEK_RETURN_IF_FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, bytes.Put()));
    CInterfacePtr<IStorage> memory;
    TARVEK_RETURN_IF_FAILED(StgCreateDocfileOnILockBytes(
        bytes.Get(), STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, memory.Put()));
    return storage->InitNew(memory.Get());
}

// Returns nothing because events are optional: when a step fails, the control is still activated
// and simply stays silent.
void CControlSite::AdviseEvents(IUnknown* control) {
    CInterfacePtr<IProvideClassInfo2> classInfo;
    IID eventIid = GUID_NULL;
    if (FAILED(control->QueryInterface(IID_IProvideClassInfo2, classInfo.PutVoid())) ||
        FAILED(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &eventIid))) {
        OutputDebugStringA("control site: the control names no event interface\n");
        return;
    }
    CComObjectRef<CEventSink> sink;
    if (FAILED(CreateComObjectRef(sink, *m_container, m_controlId, eventIid))) return;
    if (FAILED(m_events.Advise(control, eventIid, sink.owner.Get()))) {
        OutputDebugStringA("control site: the control's events could not be connected\n");
        // The failed connection may still have left a reference with the control, so the sink is
        // cut off from the container before it is let go.
        sink.object->Detach();
        return;
    }
    // The raw pointer is there for Detach and is valid only while m_sink holds the object.
    m_sinkObject = sink.object;
    m_sink = sink.owner;
}

// Events are cut first, then the control is closed while m_container is still set, so the site can
// answer the calls a control makes as it deactivates. Clearing the client site breaks the cycle in
// which site and control hold each other.
void CControlSite::Destroy() {
    m_events.Unadvise();
    if (m_sinkObject) m_sinkObject->Detach();
    m_sinkObject = nullptr;
    m_sink.Reset();
    m_inPlaceObject.Reset();
    // Taken out of the member first, so a nested Destroy during Close does not close the control a
    // second time.
    CInterfacePtr<IOleObject> oleObject = std::move(m_oleObject);
    if (oleObject) {
        oleObject->Close(OLECLOSE_NOSAVE);
        oleObject->SetClientSite(nullptr);
    }
    m_control.Reset();
    // A control that still holds the site finds no host any more.
    m_container = nullptr;
}

HWND CControlSite::ControlWindow() const {
    HWND window = nullptr;
    // A control without a window may fail this call, as CControlBase does with E_FAIL; the caller
    // sees null.
    if (m_inPlaceObject && SUCCEEDED(m_inPlaceObject->GetWindow(&window))) return window;
    return nullptr;
}

void CControlSite::Move(const RECT& position) {
    // Recorded even when there is no in-place object yet, as GetWindowContext hands this rectangle
    // to the control while it activates.
    m_position = position;
    if (m_inPlaceObject) m_inPlaceObject->SetObjectRects(&m_position, &m_position);
}

STDMETHODIMP CControlSite::GetMoniker(DWORD, DWORD, IMoniker** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CControlSite::GetContainer(IOleContainer** out) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP CControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = m_container ? m_container->HostWindow() : nullptr;
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP CControlSite::GetWindowContext(IOleInPlaceFrame** frame,
                                            IOleInPlaceUIWindow** document, LPRECT position,
                                            LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
    if (!frame || !document || !position || !clip || !info) return E_POINTER;
    *document = nullptr;
    *frame = nullptr;
    if (!m_container) return E_UNEXPECTED;
    // The frame comes back with a reference that the control has to release. Both outputs were
    // nulled beforehand, so a failure leaves no stray pointer.
    TARVEK_RETURN_IF_FAILED(m_container->GetFrame(frame));
    *position = m_position;
    // The clip is the host's whole client area and not the control's rectangle, so the site
    // imposes no tighter limit.
    GetClientRect(m_container->HostWindow(), clip);
    info->cb = sizeof(OLEINPLACEFRAMEINFO);
    info->fMDIApp = FALSE;
    info->hwndFrame = m_container->HostWindow();
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP CControlSite::OnPosRectChange(LPCRECT position) {
    if (!position) return E_POINTER;
    // The size a control asks for is granted unchanged, and Move confirms it by calling
    // SetObjectRects on the control.
    Move(*position);
    return S_OK;
}

STDMETHODIMP CControlSite::GetExtendedControl(IDispatch** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

// At 96 pixels per inch 2540 HIMETRIC become 96.0 and back. The way back truncates: 10 pixels are
// 264.58 and give 264. Positions and sizes convert alike, with no offset added, and if both
// direction flags are set, the first one tested wins.
STDMETHODIMP CControlSite::TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) {
    if (!himetric || !container) return E_POINTER;
    const SIZE dpi = ScreenPixelsPerInch();
    const int dpiX = dpi.cx;
    const int dpiY = dpi.cy;
    if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
        container->x = static_cast<float>(himetric->x) * dpiX / 2540.0f;
        container->y = static_cast<float>(himetric->y) * dpiY / 2540.0f;
    } else if (flags & XFORMCOORDS_CONTAINERTOHIMETRIC) {
        himetric->x = static_cast<LONG>(container->x * 2540.0f / dpiX);
        himetric->y = static_cast<LONG>(container->y * 2540.0f / dpiY);
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

STDMETHODIMP CControlSite::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP CControlSite::GetTypeInfo(UINT, LCID, ITypeInfo** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CControlSite::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP CControlSite::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                                  EXCEPINFO*, UINT*) {
    // Ambient properties are read-only here, so writes, method calls and reads without a result
    // are turned away.
    if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
    VariantInit(result);
    switch (id) {
        // True tells the control that it is running and not being edited in a designer.
        case DISPID_AMBIENT_USERMODE:
            result->vt = VT_BOOL;
            result->boolVal = VARIANT_TRUE;
            return S_OK;
        // These share one answer: the interface is not dead, no design-time handles or hatching
        // are wanted, and the host neither reflects messages nor handles mnemonics.
        case DISPID_AMBIENT_UIDEAD:
        case DISPID_AMBIENT_SHOWGRABHANDLES:
        case DISPID_AMBIENT_SHOWHATCHING:
        case DISPID_AMBIENT_MESSAGEREFLECT:
        case DISPID_AMBIENT_SUPPORTSMNEMONICS:
            result->vt = VT_BOOL;
            result->boolVal = VARIANT_FALSE;
            return S_OK;
        case DISPID_AMBIENT_LOCALEID:
            result->vt = VT_I4;
            result->lVal = static_cast<LONG>(GetUserDefaultLCID());
            return S_OK;
        default:
            // For an ambient property that is not listed, the control has to fall back on a
            // default of its own.
            return DISP_E_MEMBERNOTFOUND;
    }
}

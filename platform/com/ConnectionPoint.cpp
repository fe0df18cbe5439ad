// Advise, Unadvise and the re-entrant fire helper.
#include "ConnectionPoint.h"

#include <olectl.h>

#include <algorithm>

// Keeps the sinks of an event interface and calls them when the owner fires. Advise stores a sink
// under a new cookie, Fire calls a snapshot of the list, and Unadvise or UnadviseAll gives the
// references back. Outside code can run during any of these calls and come back in, so the list is
// put in order before a sink is released. The point has no count of its own: its references are
// the owner's.
CConnectionPoint::~CConnectionPoint() { UnadviseAll(); }

void CConnectionPoint::UnadviseAll() {
    std::vector<CConnection> dropped;
    // Empties the member list first, so a sink that calls back during its release finds no
    // connections.
    dropped.swap(m_connections);
    for (CConnection& connection : dropped) connection.sink->Release();
}

bool CConnectionPoint::IsConnected(DWORD cookie) const {
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [cookie](const CConnection& c) { return c.cookie == cookie; });
}

void CConnectionPoint::Fire(DISPID dispid, const CVariant* args, size_t argCount) {
    if (m_connections.empty()) return;
    // A sink may release the last outside reference to the owner, or unadvise itself or
    // others: the owner and a snapshot of the sinks are held until every call has returned.
    CInterfacePtr<IUnknown> ownerHold(m_owner.GetUnknown());
    std::vector<std::pair<DWORD, CInterfacePtr<IDispatch>>> snapshot;
    snapshot.reserve(m_connections.size());
    for (const CConnection& connection : m_connections)
        snapshot.emplace_back(connection.cookie, CInterfacePtr<IDispatch>(connection.sink));

    // The caller owns the values; the sinks see shallow copies.
    std::vector<VARIANT> reversed = ReversedArgs(args, argCount);
    for (auto& entry : snapshot) {
        // Looked up by cookie, not by pointer: a sink that unadvises and advises again during the
        // firing has a new cookie and is not called for this event.
        if (!IsConnected(entry.first)) continue;
        // IDispatch takes arguments last first, hence the reversed array; with no arguments the
        // pointer is null.
        DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr,
                             static_cast<UINT>(reversed.size()), 0};
        CVariant result;
        entry.second->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                             result.Receive(), nullptr, nullptr);
    }
}

void CConnectionPoint::FireShorts(DISPID dispid, std::initializer_list<short> args) {
    std::vector<CVariant> variants;
    variants.reserve(args.size());
    // The variants live in this frame until Fire has returned from the last sink.
    for (short value : args) variants.push_back(CVariant::Short(value));
    Fire(dispid, variants.data(), variants.size());
}

STDMETHODIMP CConnectionPoint::QueryInterface(REFIID iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IConnectionPoint))
        return E_NOINTERFACE;
    *ppv = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

// Counting on the owner means that a client holding just this point keeps the whole object alive.
STDMETHODIMP_(ULONG) CConnectionPoint::AddRef() { return m_owner.GetUnknown()->AddRef(); }

STDMETHODIMP_(ULONG) CConnectionPoint::Release() { return m_owner.GetUnknown()->Release(); }

STDMETHODIMP CConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) return E_POINTER;
    *iid = m_eventIid;
    return S_OK;
}

STDMETHODIMP CConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
    if (!out) return E_POINTER;
    return m_owner.GetUnknown()->QueryInterface(IID_IConnectionPointContainer,
                                                reinterpret_cast<void**>(out));
}

STDMETHODIMP CConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!sink) return E_POINTER;
    IDispatch* events = nullptr;
    // The sink must answer the event interface itself, not just IDispatch. The reference gained
    // here is the one the connection keeps.
    if (FAILED(sink->QueryInterface(m_eventIid, reinterpret_cast<void**>(&events))) || !events)
        return CONNECT_E_CANNOTCONNECT;
    try {
        // Growing the list may throw. The sink's reference is then given back, and the caller's
        // cookie stays 0, which no connection starts with because numbering begins at 1.
        m_connections.push_back({m_nextCookie, events});
    } catch (...) {
        events->Release();
        return E_OUTOFMEMORY;
    }
    *cookie = m_nextCookie++;
    return S_OK;
}

STDMETHODIMP CConnectionPoint::Unadvise(DWORD cookie) {
    auto found = std::find_if(m_connections.begin(), m_connections.end(),
                              [cookie](const CConnection& c) { return c.cookie == cookie; });
    // A second Unadvise with the same cookie ends here, without releasing the sink twice.
    if (found == m_connections.end()) return CONNECT_E_NOCONNECTION;
    IDispatch* sink = found->sink;
    m_connections.erase(found);
    sink->Release();  // last: the sink's destructor may call back into this point
    return S_OK;
}

STDMETHODIMP CConnectionPoint::EnumConnections(IEnumConnections** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CConnectionPointContainerImpl::EnumConnectionPoints(IEnumConnectionPoints** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CConnectionPointContainerImpl::FindConnectionPoint(REFIID iid,
                                                                IConnectionPoint** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (CConnectionPoint* point : m_points) {
        if (IsEqualIID(point->EventIid(), iid)) {
            *out = point;
            // This reference lands on the owner, and the caller must release it through the point.
            point->AddRef();
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

// Advise through the source's connection point container; Unadvise on destruction.
#include "AdviseToken.h"

#include <utility>

// Ties an event connection to the life of a token, which holds the connection point and the cookie
// it gave out. The two change together: a move takes both and leaves the source with cookie 0, so
// just one token ends the connection. Advise stores them only after every step has succeeded.
CAdviseToken::CAdviseToken(CAdviseToken&& other) noexcept
    : m_point(std::move(other.m_point)), m_cookie(std::exchange(other.m_cookie, 0)) {}

CAdviseToken& CAdviseToken::operator=(CAdviseToken&& other) noexcept {
    if (this != &other) {
        Unadvise();
        m_point = std::move(other.m_point);
        m_cookie = std::exchange(other.m_cookie, 0);
    }
    return *this;
}

HRESULT CAdviseToken::Advise(IUnknown* source, REFIID eventIid, IUnknown* sink) {
    // Comes before the checks, so a failed call also leaves the token disconnected.
    Unadvise();
    if (!source || !sink) return E_POINTER;
    CInterfacePtr<IConnectionPointContainer> container;
    HRESULT hr = source->QueryInterface(IID_IConnectionPointContainer, container.PutVoid());
    if (FAILED(hr)) return hr;
    CInterfacePtr<IConnectionPoint> point;
    hr = container->FindConnectionPoint(eventIid, point.Put());
    if (FAILED(hr)) return hr;
    DWORD cookie = 0;
    hr = point->Advise(sink, &cookie);
    if (FAILED(hr)) return hr;
    m_point = std::move(point);
    m_cookie = cookie;
    return S_OK;
}

void CAdviseToken::Unadvise() {
    // Both members are emptied before the outgoing call, so a re-entrant Unadvise finds nothing
    // left to drop.
    CInterfacePtr<IConnectionPoint> point = std::move(m_point);
    DWORD cookie = std::exchange(m_cookie, 0);
    if (point && cookie) point->Unadvise(cookie);
}

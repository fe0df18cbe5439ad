// A host's connection to one event interface of an object: advised by Advise, unadvised by the
// destructor (or Unadvise). Movable, not copyable.
#pragma once

#include "InterfacePtr.h"

#include <ocidl.h>

class CAdviseToken {
public:
    CAdviseToken() = default;
    CAdviseToken(const CAdviseToken&) = delete;
    CAdviseToken& operator=(const CAdviseToken&) = delete;
    CAdviseToken(CAdviseToken&& other) noexcept;
    CAdviseToken& operator=(CAdviseToken&& other) noexcept;
    ~CAdviseToken() { Unadvise(); }

    // Connects sink to source's connection point for eventIid (dropping an earlier connection).
    HRESULT Advise(IUnknown* source, REFIID eventIid, IUnknown* sink);
    void Unadvise();
    bool IsConnected() const { return m_cookie != 0; }
    DWORD Cookie() const { return m_cookie; }

private:
    CInterfacePtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

// The interfaces every control answers beside its own dual interface: the connection point of
// its events and the container that finds it, the class information that names those events to
// a host, and error information for its main interface.
#pragma once

#include "ConnectionPoint.h"
#include "ErrorInfo.h"
#include "ProvideClassInfo.h"

class CControlInterfaces : public CConnectionPointContainerImpl,
                           public CProvideClassInfo2Impl,
                           public CSupportErrorInfoImpl {
protected:
    // owner: the control (the connection points are its members); clsid: its class; eventIid:
    // its default source interface; mainIid: the interface whose errors carry error objects.
    CControlInterfaces(CComRoot& owner, const CLSID& clsid, const IID& eventIid,
                       const IID& mainIid);
    ~CControlInterfaces() = default;

    // The control's FindInterface asks here before its base: the pointer for iid, or null.
    IUnknown* FindControlInterface(REFIID iid);

    // The connection point of the default source interface.
    CConnectionPoint& Events() { return m_events; }

private:
    CConnectionPoint m_events;
};

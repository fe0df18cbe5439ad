// Outgoing events: one connection point per event interface, the container interface that finds
// them, and the fire helper.
//
// A connection point is a member of its object: its AddRef and Release go to the object, so a
// held connection point keeps the object alive. Firing is synchronous and re-entrant: a sink may
// call back into the object, fire further events, or advise and unadvise sinks while it is
// called. Fire from an object's method only as its last step, once its state is complete.
#pragma once

#include "ComRoot.h"
#include "Variant.h"

#include <ocidl.h>

#include <vector>

class CConnectionPoint final : public IConnectionPoint {
public:
    // owner: the object that holds this point as a member; eventIid: the sinks' interface.
    CConnectionPoint(CComRoot& owner, const IID& eventIid) : m_owner(owner), m_eventIid(eventIid) {}
    ~CConnectionPoint();
    CConnectionPoint(const CConnectionPoint&) = delete;
    CConnectionPoint& operator=(const CConnectionPoint&) = delete;

    const IID& EventIid() const { return m_eventIid; }
    size_t ConnectionCount() const { return m_connections.size(); }

    // Calls dispid on every sink connected when the call starts, in connection order, with the
    // arguments in their declared order (args[0] the first). A sink unadvised meanwhile is
    // skipped. The owner and each sink are held during their call; results are ignored.
    void Fire(DISPID dispid, const CVariant* args, size_t argCount);
    void Fire(DISPID dispid, std::initializer_list<CVariant> args) {
        Fire(dispid, args.begin(), args.size());
    }
    // The same with 16-bit integer arguments, the common case of control events.
    void FireShorts(DISPID dispid, std::initializer_list<short> args);
    // Drops every connection (the owner calls it when it closes).
    void UnadviseAll();

    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** out) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** out) override;

private:
    struct CConnection {
        DWORD cookie;
        IDispatch* sink;  // one reference, held while connected
    };
    bool IsConnected(DWORD cookie) const;

    CComRoot& m_owner;
    const IID& m_eventIid;
    std::vector<CConnection> m_connections;
    DWORD m_nextCookie = 1;
};

// IConnectionPointContainer over the connection points its class registers in its constructor.
class CConnectionPointContainerImpl : public IConnectionPointContainer {
public:
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** out) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** out) override;

protected:
    CConnectionPointContainerImpl() = default;
    ~CConnectionPointContainerImpl() = default;
    void AddConnectionPoint(CConnectionPoint& point) { m_points.push_back(&point); }
    // Drops the connections of every point (the owner's FinalRelease).
    void UnadviseAllPoints() {
        for (CConnectionPoint* point : m_points) point->UnadviseAll();
    }

private:
    std::vector<CConnectionPoint*> m_points;
};

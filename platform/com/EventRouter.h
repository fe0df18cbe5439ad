// The host window's one event sink: events of all its hosted controls, routed by (control id,
// dispatch id) to the handler registered for them.
#pragma once

#include <oaidl.h>

#include <functional>
#include <map>
#include <utility>

// The arguments of one event, in their declared order (the dispatch parameters reversed).
class CEventArgs {
public:
    explicit CEventArgs(const DISPPARAMS& params) : m_params(params) {}
    UINT Count() const { return m_params.cArgs; }
    // Argument index (0 the first declared); null when there is no such argument.
    const VARIANT* At(UINT index) const;
    // The argument converted; fallback when it is missing or does not convert.
    short Short(UINT index, short fallback = 0) const;
    long Long(UINT index, long fallback = 0) const;
    LONG_PTR Pointer(UINT index, LONG_PTR fallback = 0) const;

private:
    const DISPPARAMS& m_params;
};

using CEventHandler = std::function<void(const CEventArgs&)>;

class CEventRouter {
public:
    // Registers (or replaces) the handler of one event of one control.
    void On(UINT controlId, DISPID dispid, CEventHandler handler);
    void Remove(UINT controlId, DISPID dispid);
    // Whether an event of that control has a handler.
    bool Handles(UINT controlId, DISPID dispid) const {
        auto found = m_handlers.find({controlId, dispid});
        return found != m_handlers.end() && found->second;
    }
    // Called by the control sites' sinks. False when no handler is registered. A handler may
    // change the registrations or fire further events while it runs.
    bool Dispatch(UINT controlId, DISPID dispid, const DISPPARAMS& params) const;

private:
    std::map<std::pair<UINT, DISPID>, CEventHandler> m_handlers;
};

// Test event sink: records every event it receives (dispid and 16-bit arguments in declared
// order) and can run a callback inside the event, as a host's handler would.
#pragma once

#include "ComRoot.h"

#include <oaidl.h>

#include <functional>
#include <ostream>
#include <vector>

struct CRecordedEvent {
    DISPID dispid;
    std::vector<short> args;
    bool operator==(const CRecordedEvent& other) const {
        return dispid == other.dispid && args == other.args;
    }
};

inline void PrintTo(const CRecordedEvent& event, std::ostream* out) {
    *out << "event " << event.dispid << "(";
    for (size_t i = 0; i < event.args.size(); ++i) *out << (i ? ", " : "") << event.args[i];
    *out << ")";
}

class CRecordingSink : public CComRoot, public IDispatch {
public:
    std::vector<CRecordedEvent> events;
    // Runs inside Invoke, after the event is recorded.
    std::function<void(const CRecordedEvent&)> onEvent;
    // Every sink appends its name here, so tests can see the order of several sinks.
    std::vector<int>* order = nullptr;
    int name = 0;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID dispid, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                        VARIANT*, EXCEPINFO*, UINT*) override {
        lastIid = riid;
        lastLcid = lcid;
        lastFlags = flags;
        CRecordedEvent event{dispid, {}};
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            event.args.push_back(arg.vt == VT_I2 ? arg.iVal : short(-9999));
        }
        events.push_back(event);
        if (order) order->push_back(name);
        if (onEvent) onEvent(event);
        return S_OK;
    }

    IID lastIid = {};
    LCID lastLcid = 0;
    WORD lastFlags = 0;

protected:
    explicit CRecordingSink(const IID& eventIid) : m_eventIid(eventIid) {}
    IUnknown* FindInterface(REFIID iid) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, m_eventIid))
            return static_cast<IDispatch*>(this);
        return nullptr;
    }

private:
    IID m_eventIid;
};

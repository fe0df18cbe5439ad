// Event routing by (control id, dispatch id), and argument access in declared order.
#include "EventRouter.h"

#include <oleauto.h>

namespace {

// Finds the handler stored under a control id and dispatch id and calls it with a CEventArgs view
// of the event's parameters. The typed getters fetch a value through At and coerce it through
// Convert, using the fallback when either gives nothing. CEventArgs only refers to the parameters,
// so a handler must not keep it after returning.
bool Convert(const VARIANT* source, VARTYPE type, VARIANT& out) {
    VariantInit(&out);
    return source && SUCCEEDED(VariantChangeType(&out, const_cast<VARIANT*>(source), 0, type));
}

}  // namespace

const VARIANT* CEventArgs::At(UINT index) const {
    if (index >= m_params.cArgs || !m_params.rgvarg) return nullptr;
    // With cArgs 3, index 0 reads rgvarg[2] and index 2 reads rgvarg[0].
    return &m_params.rgvarg[m_params.cArgs - 1 - index];
}

short CEventArgs::Short(UINT index, short fallback) const {
    VARIANT value;
    return Convert(At(index), VT_I2, value) ? value.iVal : fallback;
}

long CEventArgs::Long(UINT index, long fallback) const {
    VARIANT value;
    return Convert(At(index), VT_I4, value) ? value.lVal : fallback;
}

LONG_PTR CEventArgs::Pointer(UINT index, LONG_PTR fallback) const {
    VARIANT value;
    return Convert(At(index), VT_I8, value) ? static_cast<LONG_PTR>(value.llVal) : fallback;
}

void CEventRouter::On(UINT controlId, DISPID dispid, CEventHandler handler) {
    m_handlers[{controlId, dispid}] = std::move(handler);
}

void CEventRouter::Remove(UINT controlId, DISPID dispid) { m_handlers.erase({controlId, dispid}); }

bool CEventRouter::Dispatch(UINT controlId, DISPID dispid, const DISPPARAMS& params) const {
    auto found = m_handlers.find({controlId, dispid});
    // An empty std::function counts as unregistered, since calling it would throw.
    if (found == m_handlers.end() || !found->second) return false;
    // A copy: the handler may replace or remove its own registration.
    CEventHandler handler = found->second;
    handler(CEventArgs(params));
    return true;
}

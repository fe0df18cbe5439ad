// The connection points, class information and error information of a control.
#include "ControlInterfaces.h"

// Bundles event connection, class information and error support for a control, which passes its
// ids here once and queries through FindControlInterface.
CControlInterfaces::CControlInterfaces(CComRoot& owner, const CLSID& clsid, const IID& eventIid,
                                       const IID& mainIid)
    : CProvideClassInfo2Impl(clsid, &eventIid),
      CSupportErrorInfoImpl(mainIid),
      m_events(owner, eventIid) {
    AddConnectionPoint(m_events);
}

IUnknown* CControlInterfaces::FindControlInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_IConnectionPointContainer))
        return static_cast<IConnectionPointContainer*>(this);
    // IProvideClassInfo2 extends IProvideClassInfo, so one pointer answers both.
    if (IsEqualIID(iid, IID_IProvideClassInfo) || IsEqualIID(iid, IID_IProvideClassInfo2))
        return static_cast<IProvideClassInfo2*>(this);
    if (IsEqualIID(iid, IID_ISupportErrorInfo)) return static_cast<ISupportErrorInfo*>(this);
    return nullptr;
}

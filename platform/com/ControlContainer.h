// The container side for one host window: creates controls by class id (or ProgID) as hosted
// child controls with control ids, keeps them, and routes all their events through one router.
//
//   CControlContainer controls(hostWindow);
//   controls.Events().On(kRulesControlId, 1, [this](const CEventArgs& a) { OnStart(a.Short(0)); });
//   controls.CreateControl(CLSID_Arithmetic, kRulesControlId, RECT{});
//   CInterfacePtr<IArithmetic> rules;
//   controls.QueryControl(kRulesControlId, rules);
//
// The container must be destroyed (or DestroyAll called) before the host window goes.
#pragma once

#include "ComRoot.h"
#include "EventRouter.h"
#include "InterfacePtr.h"

#include <oleidl.h>

#include <map>

class CControlSite;

class CControlContainer {
public:
    explicit CControlContainer(HWND host);
    ~CControlContainer();
    CControlContainer(const CControlContainer&) = delete;
    CControlContainer& operator=(const CControlContainer&) = delete;

    HWND HostWindow() const { return m_host; }
    CEventRouter& Events() { return m_events; }

    // Fails when controlId is taken or the control cannot be created or activated; nothing of a
    // failed control is kept.
    HRESULT CreateControl(REFCLSID clsid, UINT controlId, const RECT& position);
    HRESULT CreateControl(const wchar_t* progId, UINT controlId, const RECT& position);
    void DestroyControl(UINT controlId);
    void DestroyAll();

    HRESULT QueryControl(UINT controlId, REFIID iid, void** out) const;
    template <class I>
    HRESULT QueryControl(UINT controlId, CInterfacePtr<I>& out) const {
        return QueryControl(controlId, __uuidof(I), out.PutVoid());
    }
    bool HasControl(UINT controlId) const { return m_sites.count(controlId) != 0; }
    // The hosted control's window (its id is the control id), or null for one without a window.
    HWND ControlWindow(UINT controlId) const;
    void MoveControl(UINT controlId, const RECT& position);

    // The minimal in-place frame the sites hand to their controls.
    HRESULT GetFrame(IOleInPlaceFrame** out);

private:
    struct CHostedControl {
        CControlSite* site;
        CInterfacePtr<IUnknown> owner;
    };
    const CHostedControl* Find(UINT controlId) const;

    HWND m_host;
    CEventRouter m_events;
    std::map<UINT, CHostedControl> m_sites;
    CInterfacePtr<IOleInPlaceFrame> m_frame;
};

// The container side of one hosted control: client site, in-place site, control site and the
// ambient properties, with the sink that hands the control's events to the host's router.
// Made and owned by CControlContainer; a host talks to the container, not to sites.
#pragma once

#include "AdviseToken.h"
#include "ComRoot.h"
#include "InterfacePtr.h"

#include <ocidl.h>
#include <oleidl.h>

class CControlContainer;

class CControlSite : public CComRoot,
                     public IOleClientSite,
                     public IOleInPlaceSite,
                     public IOleControlSite,
                     public IDispatch {
public:
    // Creates the control of clsid, gives it this site, a fresh state (InitNew), connects its
    // default event interface and activates it in place at position in the host window.
    HRESULT Create(REFCLSID clsid, const RECT& position);
    // Disconnects the events, closes the control and lets it go; the site is then empty.
    void Destroy();

    UINT ControlId() const { return m_controlId; }
    IUnknown* Control() const { return m_control.Get(); }
    // The control's own window, or null for a control without one.
    HWND ControlWindow() const;
    void Move(const RECT& position);

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** out) override;
    STDMETHODIMP GetContainer(IOleContainer** out) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleWindow, IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  LPRECT position, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO info) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT position) override;
    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** out) override;
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override;
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }
    // IDispatch: the ambient properties
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** out) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                        EXCEPINFO*, UINT*) override;

protected:
    CControlSite(CControlContainer& container, UINT controlId);
    ~CControlSite() override;
    IUnknown* FindInterface(REFIID iid) override;

private:
    HRESULT InitNewState(IUnknown* control);
    void AdviseEvents(IUnknown* control);

    CControlContainer* m_container;
    UINT m_controlId;
    RECT m_position = {};
    CInterfacePtr<IUnknown> m_control;
    CInterfacePtr<IOleObject> m_oleObject;
    CInterfacePtr<IOleInPlaceObject> m_inPlaceObject;
    CInterfacePtr<IUnknown> m_sink;
    class CEventSink* m_sinkObject = nullptr;
    CAdviseToken m_events;
};

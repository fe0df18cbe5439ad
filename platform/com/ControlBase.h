// The control side of an ActiveX control: OLE object and control, in-place object and active
// object, view and persistence.
//
// Used as it is, this is the control without a picture (and without a window): it activates in
// place so that its host sees an ordinary control, but draws nothing. CWindowedControl adds the
// child window for controls that show something. A control class derives from one of the two,
// adds its own interfaces (dual interface, events, class information) and answers them in
// FindInterface before asking this base. The host creates it as its container side does
// (ControlSite.h): client site first, InitNew, then in-place activation.
#pragma once

#include "ComRoot.h"
#include "InterfacePtr.h"

#include <ocidl.h>
#include <oleidl.h>

class CControlBase : public CComRoot,
                     public IOleObject,
                     public IOleInPlaceObject,
                     public IOleInPlaceActiveObject,
                     public IOleControl,
                     public IViewObject2,
                     public IPersistStreamInit,
                     public IPersistStorage {
public:
    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** out) override;
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** out) override;
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent,
                        LPCRECT pos) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** out) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* type) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** out) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow (of both in-place interfaces)
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // IOleInPlaceObject
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT pos, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(LPMSG) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IOleControl
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    // IViewObject2
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC draw, LPCRECTL bounds,
                      LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) override;

    // IPersist, IPersistStreamInit, IPersistStorage: the control keeps no properties.
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Load(IStream*) override { return S_OK; }
    STDMETHODIMP Save(IStream*, BOOL) override { return S_OK; }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew() override { return S_OK; }
    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    STDMETHODIMP Load(IStorage*) override { return S_OK; }
    STDMETHODIMP Save(IStorage*, BOOL) override { return S_OK; }
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    bool IsInPlaceActive() const { return m_inPlaceActive; }
    // Activated without a window of its own, in a site that offered windowless activation.
    bool IsWindowless() const { return m_windowless; }
    int FreezeCount() const { return m_freezeCount; }

protected:
    explicit CControlBase(const CLSID& clsid);
    ~CControlBase() override;

    IUnknown* FindInterface(REFIID iid) override;
    void FinalRelease() override;

    // The window of a windowed control; none here.
    virtual HWND ControlWindow() const { return nullptr; }
    virtual HRESULT CreateControlWindow(HWND, const RECT&) { return S_OK; }
    virtual void DestroyControlWindow() {}
    // Move and show the control's window, if it has one (ControlWindow).
    virtual void MoveControlWindow(const RECT& position);
    virtual void ShowControlWindow(bool show);
    // Paints the control into dc within bounds (IViewObject::Draw, and WM_PAINT of a window).
    // An exception ends the drawing: Draw returns it as an error, the window layer reports it.
    virtual void OnDraw(HDC, const RECT&) {}
    // A control that can draw without a window of its own answers true: in a site that
    // offers windowless activation it then activates without one.
    virtual bool CanBeWindowless() const { return false; }
    // Asks for a repaint: through the windowless site, or of the control's own window.
    void InvalidateControl();

    const RECT& PositionRect() const { return m_position; }
    IOleClientSite* ClientSite() const { return m_clientSite.Get(); }

private:
    HRESULT InPlaceActivate(LONG verb, const RECT* pos);

    const CLSID& m_clsid;
    CInterfacePtr<IOleClientSite> m_clientSite;
    CInterfacePtr<IOleInPlaceSite> m_inPlaceSite;
    CInterfacePtr<IOleAdviseHolder> m_adviseHolder;
    CInterfacePtr<IAdviseSink> m_viewSink;
    DWORD m_viewAspects = 0;
    DWORD m_viewFlags = 0;
    bool m_inPlaceActive = false;
    bool m_uiActive = false;
    bool m_windowless = false;
    int m_freezeCount = 0;
    RECT m_position = {};
    SIZEL m_extent = {2540, 2540};  // HIMETRIC: 1 inch until the host sets it
};

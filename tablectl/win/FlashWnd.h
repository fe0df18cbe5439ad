// CFlashWnd: the transparent pop-up a magic action plays in: the hosted player's set-up, its
// movie control and its (ignored) events.
#pragma once

#include "OleContainerWnd.h"

#include "AdviseToken.h"

#include <oaidl.h>
#include <windows.h>

#include <memory>

// The player's class id.
extern const CLSID kPlayerClsid;

class CFlashWnd : public COleContainerWnd<IDispatch>, public IDispatch {
public:
    CFlashWnd() = default;
    ~CFlashWnd() override;

    // Loads the item's movie (or reloads the one already loaded), hands it the tip and starts
    // it. Nothing happens without a player.
    void Play(const CActionItem* item, const char* tip) override;
    BOOL OnBeforeShowingContent() override;
    BOOL OnAfterShowingContent() override;
    BOOL OnAfterShowingContent_WithoutLoad() override;

    long GetFlashVersion() const { return m_nFlashVersion; }
    bool IsFixTransparency() const { return m_bFixTransparency; }
    const std::string& GetCurrentMovie() const { return m_strCurrentMovie; }

    // IUnknown, shared with the site interfaces
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch of the event sink: every event is taken and ignored.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return S_OK;
    }

protected:
    IUnknown* EventSink() override { return static_cast<IDispatch*>(this); }

private:
    // The movie variable and the start common to a load and a reload.
    BOOL HandTipAndStart();

    long m_nFlashVersion = 0;
    CAdviseToken m_events;
};

// The seat's and the table's InitFlash: a pop-up owned by the control window, layered when the
// system has UpdateLayeredWindow, with the player in it. Shows "InitFlash() error" when no
// window could be made; the object is kept all the same.
std::unique_ptr<CFlashWnd> MakeFlashWindow(HWND controlWindow);

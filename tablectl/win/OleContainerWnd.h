// COleContainerWnd: a window hosting one windowless ActiveX object: it answers the object's site
// interfaces and shows its picture, per-pixel alpha on a layered window or cut by a region.
#pragma once

#include "Gdi.h"
#include "InterfacePtr.h"
#include "Window.h"

#include <ocidl.h>
#include <oleidl.h>
#include <windows.h>

#include <memory>
#include <string>

class CActionItem;
class CDibSection;

// UpdateLayeredWindow, looked up at run time: null on a system without layered windows.
using FnUpdateLayeredWindow = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                            BLENDFUNCTION*, DWORD);
// The loaded user-interface library's UpdateLayeredWindow, or what a test put in its place.
FnUpdateLayeredWindow FindUpdateLayeredWindow();
// Tests: when use is true, FindUpdateLayeredWindow gives function (a recorder, or null for a
// system without layered windows); false goes back to the real look-up.
void SetUpdateLayeredWindowForTests(bool use, FnUpdateLayeredWindow function);

// One picture of the window's size: a 32-bit top-down DIB section selected into a memory DC.
class CRenderBuffer {
public:
    CRenderBuffer(HDC compatibleWith, int width, int height);
    ~CRenderBuffer();
    CRenderBuffer(const CRenderBuffer&) = delete;
    CRenderBuffer& operator=(const CRenderBuffer&) = delete;

    bool IsValid() const;
    HDC DC() const { return m_dc.Get(); }
    // BGRA bytes, top row first; null when the buffer is not valid.
    uint8_t* Bytes() const;
    void FillBytes(uint8_t value);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
    CMemoryDC m_dc;
    std::unique_ptr<CDibSection> m_dib;
    std::unique_ptr<CSelectObject> m_selection;
};

// TControl is the hosted control's own interface (IDispatch for a player known only by its
// member names). The object's life is its creator's: the site interfaces count but never free.
template <class TControl>
class COleContainerWnd : public CWindow,
                         public IOleClientSite,
                         public IOleInPlaceSiteWindowless,
                         public IOleInPlaceFrame,
                         public IStorage {
public:
    COleContainerWnd();
    ~COleContainerWnd() override;

    // Makes the window (a child fills the parent's client area, a popup its window rectangle)
    // and the control in it, set up and activated; FALSE when the control cannot be made or
    // lacks an interface, the window may exist all the same. The window becomes visible (when
    // style asks for it) only once its control is in place.
    virtual BOOL Create(const CLSID& clsid, DWORD exStyle, DWORD style, HWND parent,
                        HINSTANCE instance);
    // Renders the control and shows the picture; dc null or the paint DC, rect unused.
    virtual void Draw(HDC dc, const RECT* rect, BOOL erase);
    // The region of the pixels whose alpha is above 4; an empty one (and the movie stopped)
    // when none is.
    virtual HRGN Alpha2Region(const uint8_t* bgra, int width, int height);
    // The same without stopping the movie; null when no pixel is visible.
    virtual HRGN Alpha2Region_STRICT(const uint8_t* bgra, int width, int height);
    virtual void DrawWithRegion(HDC dc, const RECT* rect, BOOL erase);
    virtual BOOL isEmpty();
    virtual void Play(const CActionItem* item, const char* tip) = 0;
    virtual void OnErrorClassNotReg() {}
    virtual BOOL OnBeforeShowingContent() { return TRUE; }
    virtual BOOL OnAfterShowingContent() { return TRUE; }
    virtual BOOL OnAfterShowingContent_WithoutLoad() { return TRUE; }

    void SetUpdateLayeredWindow(FnUpdateLayeredWindow function) {
        m_pUpdateLayeredWindow = function;
    }
    // The table clears it when it hides the window: drawing stops until the next Play.
    void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    // A control is in place: Play and drawing have something to show.
    bool HasControl() const { return static_cast<bool>(m_pControl); }
    bool IsTransparent() const { return m_bTransparent; }
    // The hosted control's own interface (not counted); null without a control.
    TControl* Control() const { return m_pControl.Get(); }

    // IUnknown of every site interface
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_nRefs; }
    STDMETHODIMP_(ULONG) Release() override { return --m_nRefs; }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** out) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow (site and frame)
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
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
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceSiteEx
    STDMETHODIMP OnInPlaceActivateEx(BOOL* noRedraw, DWORD) override;
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return S_FALSE; }
    STDMETHODIMP RequestUIActivate() override { return S_FALSE; }

    // IOleInPlaceSiteWindowless
    STDMETHODIMP CanWindowlessActivate() override { return S_OK; }
    STDMETHODIMP GetCapture() override { return S_FALSE; }
    STDMETHODIMP SetCapture(BOOL) override { return S_FALSE; }
    STDMETHODIMP GetFocus() override { return S_OK; }
    STDMETHODIMP SetFocus(BOOL) override { return S_OK; }
    STDMETHODIMP GetDC(LPCRECT, DWORD, HDC*) override { return S_FALSE; }
    STDMETHODIMP ReleaseDC(HDC) override { return S_FALSE; }
    STDMETHODIMP InvalidateRect(LPCRECT rect, BOOL erase) override;
    STDMETHODIMP InvalidateRgn(HRGN, BOOL) override;
    STDMETHODIMP ScrollRect(INT, INT, LPCRECT, LPCRECT) override { return E_NOTIMPL; }
    STDMETHODIMP AdjustRect(LPRECT) override { return S_FALSE; }
    STDMETHODIMP OnDefWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }

    // IOleInPlaceUIWindow and IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT) override { return E_NOTIMPL; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return E_NOTIMPL; }

    // IStorage: only the class is taken; the control keeps nothing in its container.
    STDMETHODIMP CreateStream(LPCOLESTR, DWORD, DWORD, DWORD, IStream**) override;
    STDMETHODIMP OpenStream(LPCOLESTR, void*, DWORD, DWORD, IStream**) override;
    STDMETHODIMP CreateStorage(LPCOLESTR, DWORD, DWORD, DWORD, IStorage**) override;
    STDMETHODIMP OpenStorage(LPCOLESTR, IStorage*, DWORD, SNB, DWORD, IStorage**) override;
    STDMETHODIMP CopyTo(DWORD, const IID*, SNB, IStorage*) override { return E_NOTIMPL; }
    STDMETHODIMP MoveElementTo(LPCOLESTR, IStorage*, LPCOLESTR, DWORD) override;
    STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP EnumElements(DWORD, void*, DWORD, IEnumSTATSTG**) override;
    STDMETHODIMP DestroyElement(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP RenameElement(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetElementTimes(LPCOLESTR, const FILETIME*, const FILETIME*,
                                 const FILETIME*) override;
    STDMETHODIMP SetClass(REFCLSID) override { return S_OK; }
    STDMETHODIMP SetStateBits(DWORD, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }

protected:
    // The event sink a derived class offers, answered for eventIid; null: no events taken.
    virtual IUnknown* EventSink() { return nullptr; }
    // The default source interface the control names in its class information.
    HRESULT FindEventInterface(IID* iid) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;

    // Remakes both buffers when the window rectangle changed; false when they cannot be made.
    bool EnsureBuffers();
    // Draws the content aspect into the white then the black buffer (with the player's
    // background colour switched for each when withBackground) and derives the alpha.
    void RenderOnWhiteAndBlack(bool withBackground);
    void RenderAspect(HDC dc, DWORD aspect);
    // The picture on black: the one UpdateLayeredWindow shows and the region is made from.
    CRenderBuffer* Black() const { return m_pBack.get(); }
    IViewObject* ViewObject() const;

    CLSID m_clsid = CLSID_NULL;
    CInterfacePtr<TControl> m_pControl;
    CInterfacePtr<IOleObject> m_pObject;
    CInterfacePtr<IViewObject> m_pView;
    CInterfacePtr<IViewObjectEx> m_pViewEx;
    CInterfacePtr<IOleInPlaceObject> m_pInPlace;
    CInterfacePtr<IOleInPlaceObjectWindowless> m_pWindowless;
    HWND m_hParent = nullptr;
    HINSTANCE m_hInstance = nullptr;
    bool m_bChild = false;
    bool m_bTransparent = false;
    bool m_bFixTransparency = false;
    std::unique_ptr<CRenderBuffer> m_pBack;   // the picture on black
    std::unique_ptr<CRenderBuffer> m_pWhite;  // the picture on white
    RECT m_rcBounds = {};
    int m_iBPP = 0;
    std::string m_strCurrentMovie;
    std::string m_strTip;
    bool m_bActive = true;
    FnUpdateLayeredWindow m_pUpdateLayeredWindow = nullptr;
    IID m_eventIid = GUID_NULL;

private:
    ULONG m_nRefs = 0;
};

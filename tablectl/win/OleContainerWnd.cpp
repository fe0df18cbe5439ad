// The windowless-object container: creation, site answers, window messages and both render paths.
#include "OleContainerWnd.h"

#include "AlphaPixels.h"
#include "AlphaRuns.h"
#include "DibSection.h"
#include "DispatchByName.h"

#include <ole2.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

// Hosts one OLE control in a window and serves as its client site, in-place frame and storage.
// Create builds the window, then the object, collects the interfaces it offers and finally
// activates it. Repaint requests from the control and WM_PAINT on a non-layered window lead to
// Draw, which renders into off-screen buffers. A layered window is then updated with per-pixel
// alpha, while any other window is cut to a region made of the visible pixels. Where the control
// gives no alpha itself, it is worked out from one rendering on white and one on black.
constexpr char kWindowClass[] = "MyOleControl";
constexpr char kWindowTitle[] = "MyOleControlWindow";

// Kept apart from the pointer so that an override of null can stand for a system without the
// function.
bool g_updateLayeredOverridden = false;
FnUpdateLayeredWindow g_updateLayeredOverride = nullptr;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One region call's worth of rectangles, turned into a region; null when GDI fails.
HRGN RegionOfBatch(const CRunBatch& batch) {
    // RGNDATA is a header with the rectangles directly behind it. Three rectangles need 32 + 3 *
    // 16 = 80 bytes.
    std::vector<uint8_t> data(sizeof(RGNDATAHEADER) + batch.rects.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(batch.rects.size());
    header->nRgnSize = 0;
    header->rcBound =
        RECT{batch.bounds.left, batch.bounds.top, batch.bounds.right, batch.bounds.bottom};
    auto* rects = reinterpret_cast<RECT*>(data.data() + sizeof(RGNDATAHEADER));
    for (size_t i = 0; i < batch.rects.size(); ++i) {
        const HandRect& r = batch.rects[i];
        rects[i] = RECT{r.left, r.top, r.right, r.bottom};
    }
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                           reinterpret_cast<const RGNDATA*>(data.data()));
}

// The region of the visible pixels, OR-ed together batch by batch. found tells whether any pixel
// was visible. Null when memory or GDI ran out on the way.
HRGN VisibleRegion(const uint8_t* bgra, int width, int height, bool* found) {
    // The first batch's region becomes the result and later ones are merged into it, so it stays
    // null when no batch arrives.
    HRGN result = nullptr;
    bool failed = false;
    try {
        *found = CollectVisibleRuns(bgra, width, height, [&](const CRunBatch& batch) {
            // The callback has no way to end the walk, so after a failure the remaining batches
            // are passed over.
            if (failed) return;
            HRGN part = RegionOfBatch(batch);
            if (part == nullptr) {
                failed = true;
                return;
            }
            if (result == nullptr) {
                result = part;
                return;
            }
            // CombineRgn copies the shape into result and takes no ownership, so each part has to
            // be deleted here.
            CombineRgn(result, result, part, RGN_OR);
            DeleteObject(part);
        });
    } catch (const std::bad_alloc&) {
        // The rectangle buffer may fail to grow. Since result lives outside the try block, the
        // region built so far can still be freed below.
        failed = true;
    }
    // A partial region is never returned. Callers see a failure as null with found false, the same
    // as an image without visible pixels.
    if (failed) {
        OutputDebugStringA("Alpha2Region: the region could not grow\n");
        if (result != nullptr) DeleteObject(result);
        *found = false;
        return nullptr;
    }
    return result;
}

}  // namespace

// Looked up at run time, so the result is null where user32 does not export it. GetModuleHandleA
// adds no reference, so there is nothing to free.
FnUpdateLayeredWindow FindUpdateLayeredWindow() {
    if (g_updateLayeredOverridden) return g_updateLayeredOverride;
    HMODULE user = GetModuleHandleA("user32.dll");
    if (user == nullptr) return nullptr;
    return reinterpret_cast<FnUpdateLayeredWindow>(
        reinterpret_cast<void*>(GetProcAddress(user, "UpdateLayeredWindow")));
}

void SetUpdateLayeredWindowForTests(bool use, FnUpdateLayeredWindow function) {
    g_updateLayeredOverridden = use;
    g_updateLayeredOverride = function;
}

CRenderBuffer::CRenderBuffer(HDC compatibleWith, int width, int height)
    : m_width(width),
      m_height(height),
      m_dc(compatibleWith),
      m_dib(std::make_unique<CDibSection>(width, height)) {
    // The selection exists only when both the DC and the bitmap were made, which is why IsValid
    // needs to test nothing else.
    if (m_dc.Get() != nullptr && m_dib->IsValid())
        m_selection = std::make_unique<CSelectObject>(m_dc.Get(), m_dib->Get());
}

CRenderBuffer::~CRenderBuffer() {
    m_selection.reset();  // the bitmap leaves the DC before either is deleted
    m_dib.reset();
}

bool CRenderBuffer::IsValid() const { return m_selection != nullptr; }

uint8_t* CRenderBuffer::Bytes() const {
    return IsValid() ? reinterpret_cast<uint8_t*>(m_dib->Bits()) : nullptr;
}

void CRenderBuffer::FillBytes(uint8_t value) {
    if (!IsValid()) return;
    // GDI may still hold batched drawing for this bitmap; it must be finished before the memory is
    // written directly.
    GdiFlush();
    // Four bytes per pixel: a 100 x 50 buffer sets 20000 bytes. All four channels, alpha included,
    // get the same value.
    std::memset(Bytes(), value, static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
}

template <class TControl>
COleContainerWnd<TControl>::COleContainerWnd() = default;

template <class TControl>
COleContainerWnd<TControl>::~COleContainerWnd() {
    // The control may call back while it closes: nothing is drawn from here on.
    m_bActive = false;
    // The object is closed while its site is still set, then told to forget the site, so it keeps
    // no pointer to this container once the members below are released.
    if (m_pObject) {
        m_pObject->Close(OLECLOSE_NOSAVE);
        m_pObject->SetClientSite(nullptr);
    }
    m_pWindowless.Reset();
    m_pInPlace.Reset();
    m_pViewEx.Reset();
    m_pView.Reset();
    m_pControl.Reset();
    m_pObject.Reset();
    m_pWhite.reset();
    m_pBack.reset();
    // CWindow's destructor then unbinds the window from this object and destroys it.
}

template <class TControl>
BOOL COleContainerWnd<TControl>::Create(const CLSID& clsid, DWORD exStyle, DWORD style, HWND parent,
                                        HINSTANCE instance) {
    m_clsid = clsid;
    m_hParent = parent;
    m_hInstance = instance;
    m_bChild = (style & WS_CHILD) != 0;
    // Only a first choice: it is turned off further down if the object cannot run windowless.
    m_bTransparent = (exStyle & WS_EX_LAYERED) != 0;

    // An existing window is reused, so only the object is created then.
    if (!IsWindow()) {
        if (!RegisterWindowClass(kWindowClass, 0, nullptr, nullptr)) return FALSE;
        RECT rect = {};
        // A child is placed in its parent's client coordinates, a top-level window in screen
        // coordinates, hence the two calls.
        if (m_bChild)
            ::GetClientRect(parent, &rect);
        else
            ::GetWindowRect(parent, &rect);
        // The window is created hidden even if WS_VISIBLE was asked for, and shown at the end,
        // once the control is active.
        if (!CWindow::Create(parent, rect, kWindowTitle, style & ~WS_VISIBLE, exStyle, 0,
                             kWindowClass))
            return FALSE;
    }

    // The object receives this container as both site and storage and may call back into it before
    // OleCreate returns, so the members set above must already be in place.
    const HRESULT hr = OleCreate(clsid, IID_IOleObject, OLERENDER_DRAW, nullptr,
                                 static_cast<IOleClientSite*>(this), static_cast<IStorage*>(this),
                                 m_pObject.PutVoid());
    if (FAILED(hr)) {
        if (hr == REGDB_E_CLASSNOTREG) OnErrorClassNotReg();
        return FALSE;
    }
    OleSetContainedObject(m_pObject.Get(), TRUE);
    if (FAILED(m_pObject.As(__uuidof(TControl), m_pControl.PutVoid()))) return FALSE;
    // The extended view interface is preferred because hit testing needs it; the plain one is
    // enough for drawing.
    if (FAILED(m_pObject.As(m_pViewEx)) && FAILED(m_pObject.As(m_pView))) return FALSE;
    // Windowless activation is asked for only with a layered window. If the object refuses, the
    // container falls back to drawing with a region.
    if (m_bTransparent && FAILED(m_pObject.As(m_pWindowless))) m_bTransparent = false;
    // Without a windowless interface the in-place one is required, since OnSize needs one of the
    // two to pass on a new size.
    if (!m_pWindowless && FAILED(m_pObject.As(m_pInPlace))) return FALSE;
    // The last point at which a property can be set, or creation cancelled, before the object is
    // activated.
    if (!OnBeforeShowingContent()) return FALSE;

    const RECT client = GetClientRect();
    if (FAILED(m_pObject->DoVerb(OLEIVERB_SHOW, nullptr, static_cast<IOleClientSite*>(this), 0,
                                 m_hWnd, &client)))
        return FALSE;
    if (style & WS_VISIBLE) ShowWindow(m_hWnd, SW_SHOWNA);
    return TRUE;
}

template <class TControl>
IViewObject* COleContainerWnd<TControl>::ViewObject() const {
    return m_pViewEx ? static_cast<IViewObject*>(m_pViewEx.Get()) : m_pView.Get();
}

template <class TControl>
bool COleContainerWnd<TControl>::EnsureBuffers() {
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    // The screen rectangle is compared, so moving the window rebuilds the buffers just as resizing
    // does.
    if (m_pBack && m_pWhite && SameRect(window, m_rcBounds)) return true;
    m_pWhite.reset();
    m_pBack.reset();
    m_rcBounds = window;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    CClientDC windowDC(m_hWnd);
    m_pBack = std::make_unique<CRenderBuffer>(windowDC.Get(), width, height);
    m_pWhite = std::make_unique<CRenderBuffer>(windowDC.Get(), width, height);
    // The colour depth is read once and kept for the life of the container; Draw uses it to choose
    // how a layered window is rendered.
    if (m_iBPP == 0 && m_pBack->DC() != nullptr) m_iBPP = GetDeviceCaps(m_pBack->DC(), BITSPIXEL);
    return m_pBack->IsValid() && m_pWhite->IsValid();
}

template <class TControl>
void COleContainerWnd<TControl>::RenderAspect(HDC dc, DWORD aspect) {
    const RECT client = GetClientRect();
    const RECTL bounds = {client.left, client.top, client.right, client.bottom};
    if (aspect == DVASPECT_TRANSPARENT) {
        OleDraw(ViewObject(), aspect, dc, &client);
        return;
    }
    // The flag tells the object it may leave its pens, brushes and fonts selected in the DC, which
    // saves work when it draws repeatedly.
    DVASPECTINFO info = {sizeof info, DVASPECTINFOFLAG_CANOPTIMIZE};
    ViewObject()->Draw(aspect, -1, &info, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
}

template <class TControl>
void COleContainerWnd<TControl>::RenderOnWhiteAndBlack(bool withBackground) {
    // With the flag set the control paints the two backgrounds itself; otherwise the caller must
    // have filled one buffer with 255 and the other with 0.
    if (withBackground) PutStringByName(m_pControl.Get(), L"BGColor", L"FFFFFFFF");
    RenderAspect(m_pWhite->DC(), DVASPECT_CONTENT);
    if (withBackground) PutStringByName(m_pControl.Get(), L"BGColor", L"00000000");
    RenderAspect(m_pBack->DC(), DVASPECT_CONTENT);
    // Both bitmaps are about to be read as plain memory, so pending GDI drawing has to land first.
    GdiFlush();
    // A fully covered pixel looks the same in both renderings, while an untouched one reads 255 on
    // white and 0 on black. A half-covered one differs by about 128. Callers take the finished
    // pixels from m_pBack.
    DeriveAlpha(m_pWhite->Bytes(), m_pBack->Bytes(),
                static_cast<size_t>(m_pBack->Width()) * static_cast<size_t>(m_pBack->Height()));
}

template <class TControl>
void COleContainerWnd<TControl>::Draw(HDC dc, const RECT* rect, BOOL erase) {
    if (!IsWindowVisible(m_hWnd) || !m_bActive || !m_pControl) return;
    if (!m_bTransparent) {
        DrawWithRegion(dc, rect, erase);
        return;
    }
    if (!EnsureBuffers() || !m_pObject || ViewObject() == nullptr) return;
    // On a 32-bit display the control draws its own transparency into a zeroed buffer, so
    // untouched pixels keep alpha 0. Other depths, or the fix flag, take the white and black
    // route.
    if (m_iBPP == 32 && !m_bFixTransparency) {
        m_pBack->FillBytes(0);
        RenderAspect(m_pBack->DC(), DVASPECT_TRANSPARENT);
    } else {
        m_pBack->FillBytes(0);
        // No background colour is set on the control here, so these fills are what provide the
        // white and the black.
        m_pWhite->FillBytes(255);
        RenderOnWhiteAndBlack(false);
    }
    if (m_pUpdateLayeredWindow == nullptr) return;
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    // The window's current position and size are handed back, so the update changes its picture
    // without moving it.
    POINT topLeft = {window.left, window.top};
    SIZE size = {window.right - window.left, window.bottom - window.top};
    POINT source = {0, 0};
    // The constant alpha of 255 leaves the per-pixel alpha as the only transparency. This mode
    // expects colours already multiplied by their alpha.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    m_pUpdateLayeredWindow(m_hWnd, nullptr, &topLeft, &size, m_pBack->DC(), &source, 0, &blend,
                           ULW_ALPHA);
}

template <class TControl>
void COleContainerWnd<TControl>::DrawWithRegion(HDC dc, const RECT*, BOOL) {
    if (!IsWindowVisible(m_hWnd) || !m_bActive || !m_pControl) return;
    if (!EnsureBuffers() || !m_pObject || ViewObject() == nullptr) return;
    // Both buffers can start at 0 because the control is told to paint the white and the black
    // background itself.
    m_pBack->FillBytes(0);
    m_pWhite->FillBytes(0);
    RenderOnWhiteAndBlack(true);
    const RECT client = GetClientRect();
    HRGN region = Alpha2Region(m_pBack->Bytes(), client.right, client.bottom);
    // The window owns the region from here on.
    SetWindowRgn(m_hWnd, region, TRUE);
    // InvalidateRect passes no DC, so one is taken for the window. The optional keeps it alive
    // until the copy below is done.
    std::optional<CClientDC> windowDC;
    if (dc == nullptr) dc = windowDC.emplace(m_hWnd).Get();
    BitBlt(dc, 0, 0, client.right, client.bottom, m_pBack->DC(), 0, 0, SRCCOPY);
}

template <class TControl>
HRGN COleContainerWnd<TControl>::Alpha2Region(const uint8_t* bgra, int width, int height) {
    bool found = false;
    HRGN region = VisibleRegion(bgra, width, height, &found);
    if (!found) {
        // Nothing of the movie shows any more: it is stopped, and the window cut away whole.
        CallByName(m_pControl.Get(), L"Stop");
        OutputDebugStringA("pData->rdh.nCount==0 && !iscontinue \n");
    }
    // A null region would make SetWindowRgn show the whole window, so an empty region is returned
    // instead to hide it.
    return region != nullptr ? region : CreateRectRgn(0, 0, 0, 0);
}

// Unlike Alpha2Region it never stops the movie, and it answers null when nothing is visible. The
// caller must delete a region it gets.
template <class TControl>
HRGN COleContainerWnd<TControl>::Alpha2Region_STRICT(const uint8_t* bgra, int width, int height) {
    OutputDebugStringA("Alpha2Region_STRICT\n");
    bool found = false;
    HRGN region = VisibleRegion(bgra, width, height, &found);
    if (found) return region;
    if (region != nullptr) DeleteObject(region);
    return nullptr;
}

// Renders the current picture without showing it and tests for a visible pixel. It also answers
// TRUE when there is no control, view or buffer to render with.
template <class TControl>
BOOL COleContainerWnd<TControl>::isEmpty() {
    OutputDebugStringA("isEmpty()\n");
    if (!m_pControl || !EnsureBuffers() || ViewObject() == nullptr) return TRUE;
    // The control is switched to opaque mode for the test rendering and put back right after it,
    // before any return below can be reached.
    PutStringByName(m_pControl.Get(), L"WMode", L"Opaque");
    m_pBack->FillBytes(0);
    m_pWhite->FillBytes(0);
    RenderOnWhiteAndBlack(true);
    PutStringByName(m_pControl.Get(), L"WMode", m_bTransparent ? L"transparent" : L"Opaque");
    const RECT client = GetClientRect();
    HRGN region = Alpha2Region_STRICT(m_pBack->Bytes(), client.right, client.bottom);
    if (region == nullptr) {
        OutputDebugStringA("empty=tRUE\n");
        return TRUE;
    }
    // The region only served as a yes or no answer and was never given to the window, so it is
    // freed here.
    DeleteObject(region);
    OutputDebugStringA("empty=FALSE\n");
    return FALSE;
}

// Asks the object for the id of its default event interface. An object without IProvideClassInfo2
// gives the failure code and leaves iid untouched.
template <class TControl>
HRESULT COleContainerWnd<TControl>::FindEventInterface(IID* iid) const {
    CInterfacePtr<IProvideClassInfo2> classInfo;
    const HRESULT hr = m_pObject.As(classInfo);
    if (FAILED(hr)) return hr;
    return classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, iid);
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::QueryInterface(REFIID iid, void** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // IUnknown is always answered with the same base pointer, since COM compares that pointer to
    // tell whether two interfaces belong to one object. The casts matter because each base has its
    // own address.
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *out = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleInPlaceSite || iid == IID_IOleInPlaceSiteEx ||
             iid == IID_IOleInPlaceSiteWindowless)
        *out = static_cast<IOleInPlaceSiteWindowless*>(this);
    else if (iid == IID_IOleInPlaceFrame)
        *out = static_cast<IOleInPlaceFrame*>(this);
    else if (iid == IID_IStorage)
        *out = static_cast<IStorage*>(this);
    else if (iid == m_eventIid && m_eventIid != GUID_NULL)
        *out = EventSink();
    // Also catches an event sink that is null, so AddRef runs only for a pointer that is really
    // handed out.
    if (*out == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::GetContainer(IOleContainer** out) {
    if (out != nullptr) *out = nullptr;
    return E_NOINTERFACE;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::GetWindow(HWND* window) {
    if (window == nullptr) return E_POINTER;
    *window = m_hWnd;
    return S_OK;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::GetWindowContext(IOleInPlaceFrame** frame,
                                                          IOleInPlaceUIWindow** document,
                                                          LPRECT position, LPRECT clip,
                                                          LPOLEINPLACEFRAMEINFO info) {
    // All five pointers are checked before the first write, so a rejected call changes nothing and
    // takes no reference.
    if (frame == nullptr || document == nullptr || position == nullptr || clip == nullptr ||
        info == nullptr)
        return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The frame pointer goes out as a new reference that the object releases later.
    AddRef();
    *document = nullptr;
    info->fMDIApp = FALSE;
    // The container's own window acts as the frame, so there is no separate document window to
    // report.
    info->hwndFrame = m_hWnd;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    *position = GetClientRect();
    *clip = *position;
    return S_OK;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::OnInPlaceActivateEx(BOOL* noRedraw, DWORD) {
    if (noRedraw != nullptr) *noRedraw = FALSE;
    return S_OK;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::InvalidateRect(LPCRECT rect, BOOL erase) {
    // Draws at once instead of queueing a WM_PAINT, so the control's request is finished when the
    // call returns. The null DC makes the region path fetch its own.
    Draw(nullptr, rect, erase);
    return S_OK;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::InvalidateRgn(HRGN, BOOL) {
    OutputDebugStringA("InvalidateRgn\n");
    return S_OK;
}

// This and the other storage methods only refuse: the container keeps no data for the object.
// Output pointers are cleared so that a caller never reads a stale one.
template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::CreateStream(LPCOLESTR, DWORD, DWORD, DWORD,
                                                      IStream** out) {
    if (out != nullptr) *out = nullptr;
    return E_NOTIMPL;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::OpenStream(LPCOLESTR, void*, DWORD, DWORD, IStream** out) {
    if (out != nullptr) *out = nullptr;
    return E_NOTIMPL;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::CreateStorage(LPCOLESTR, DWORD, DWORD, DWORD,
                                                       IStorage** out) {
    if (out != nullptr) *out = nullptr;
    return E_NOTIMPL;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::OpenStorage(LPCOLESTR, IStorage*, DWORD, SNB, DWORD,
                                                     IStorage** out) {
    if (out != nullptr) *out = nullptr;
    return E_NOTIMPL;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::MoveElementTo(LPCOLESTR, IStorage*, LPCOLESTR, DWORD) {
    return E_NOTIMPL;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::EnumElements(DWORD, void*, DWORD, IEnumSTATSTG** out) {
    if (out != nullptr) *out = nullptr;
    return E_NOTIMPL;
}

template <class TControl>
STDMETHODIMP COleContainerWnd<TControl>::SetElementTimes(LPCOLESTR, const FILETIME*,
                                                         const FILETIME*, const FILETIME*) {
    return E_NOTIMPL;
}

template <class TControl>
LRESULT COleContainerWnd<TControl>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Lets the control decide which points belong to it. If it cannot answer, the message goes on
    // to the default handling below.
    if (message == WM_NCHITTEST && m_pObject && m_pViewEx) {
        RECT window = {};
        ::GetWindowRect(m_hWnd, &window);
        // The words are read as signed because screen coordinates can be negative left of or above
        // the main monitor: 65516 becomes -20.
        const POINT point = {static_cast<short>(LOWORD(lParam)),
                             static_cast<short>(HIWORD(lParam))};
        DWORD hit = HITRESULT_OUTSIDE;
        // The rectangle and the point are both in screen coordinates. A miss is reported as
        // transparent, so the mouse message can reach a window of the same thread underneath.
        if (SUCCEEDED(m_pViewEx->QueryHitPoint(DVASPECT_CONTENT, &window, point, 1, &hit)))
            return hit == HITRESULT_HIT ? HTCLIENT : HTTRANSPARENT;
    }
    const bool input = message == WM_SETCURSOR || message == WM_KEYDOWN || message == WM_KEYUP ||
                       message == WM_CHAR || (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL);
    // A windowless object has no window to receive input, so the container must forward it. An
    // object with its own window gets its messages directly.
    if (input && m_pWindowless) {
        LRESULT result = 0;
        // Only S_OK means the object dealt with the message; with any other result it continues to
        // the normal window procedure.
        if (m_pWindowless->OnWindowMessage(message, wParam, lParam, &result) == S_OK) return result;
    }
    return CWindow::WindowProc(message, wParam, lParam);
}

template <class TControl>
void COleContainerWnd<TControl>::OnPaint() {
    // A layered window gets its picture from Draw's update call, so WM_PAINT needs only the
    // default handling here.
    if (m_bTransparent) {
        Default();
        return;
    }
    CPaintDC paint(m_hWnd);
    Draw(paint.Get(), &paint.PaintStruct().rcPaint, paint.PaintStruct().fErase);
}

template <class TControl>
void COleContainerWnd<TControl>::OnSize(UINT, int, int) {
    // The object fills the client area, so position and clip are the same rectangle. Before Create
    // has obtained either interface, a size change is not passed on.
    const RECT client = GetClientRect();
    if (m_pWindowless)
        m_pWindowless->SetObjectRects(&client, &client);
    else if (m_pInPlace)
        m_pInPlace->SetObjectRects(&client, &client);
}

// The one instance: a player known by its member names only.
template class COleContainerWnd<IDispatch>;

// The magic-action window's player set-up and movie control.
#include "FlashWnd.h"

#include "ActionItem.h"
#include "AnsiText.h"
#include "DispatchByName.h"
#include "Module.h"
#include "MoviePlayChoice.h"

#include <oleauto.h>

#include <cstdio>

// {D27CDB6E-AE6D-11CF-96B8-444553540000}
const CLSID kPlayerClsid = {
    0xD27CDB6E, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

namespace {

// The player's major version is in the third byte: 8 needs the double rendering.
constexpr long kMajorVersionMask = 0xFF0000;
constexpr long kMajorVersion8 = 0x80000;

}  // namespace

// The order matters because the sink is this very object and must still be whole when the
// connection ends.
CFlashWnd::~CFlashWnd() {
    // The sink is disconnected before the base closes the player.
    m_events.Unadvise();
}

// IUnknown is inherited through both the container and IDispatch. Forwarding to the container
// gives one identity and one reference count whichever base is used.
STDMETHODIMP CFlashWnd::QueryInterface(REFIID iid, void** out) {
    return COleContainerWnd<IDispatch>::QueryInterface(iid, out);
}
STDMETHODIMP_(ULONG) CFlashWnd::AddRef() { return COleContainerWnd<IDispatch>::AddRef(); }
STDMETHODIMP_(ULONG) CFlashWnd::Release() { return COleContainerWnd<IDispatch>::Release(); }

BOOL CFlashWnd::OnBeforeShowingContent() {
    VARIANT version;
    VariantInit(&version);
    // The version is converted to a long in place. If either step fails, the stored version keeps
    // its value, which is 0 at first and does not count as version 8.
    if (SUCCEEDED(GetByName(m_pControl.Get(), L"FlashVersion", &version)) &&
        SUCCEEDED(VariantChangeType(&version, &version, 0, VT_I4)))
        m_nFlashVersion = version.lVal;
    VariantClear(&version);
    // Only the major byte is compared: 0x080016 masks to 0x080000 and matches, while 0x090000 does
    // not.
    m_bFixTransparency = (m_nFlashVersion & kMajorVersionMask) == kMajorVersion8;
    OutputDebugStringA(m_bFixTransparency ? "m_bFixTransparency=TRUE\n"
                                          : "m_bFixTransparency=FALSE\n");

    if (FAILED(FindEventInterface(&m_eventIid))) return FALSE;
    // Advise needs the event interface id found just before. The cast picks the IDispatch base,
    // because a plain conversion to IUnknown would be ambiguous.
    if (FAILED(m_events.Advise(m_pObject.Get(), m_eventIid, static_cast<IDispatch*>(this))))
        return FALSE;

    // The results of these puts are ignored, so a player that rejects one of them is still shown.
    PutStringByName(m_pControl.Get(), L"WMode", m_bTransparent ? L"transparent" : L"Opaque");
    PutStringByName(m_pControl.Get(), L"Scale", L"showAll");
    PutLongByName(m_pControl.Get(), L"BackgroundColor", 0);
    PutBoolByName(m_pControl.Get(), L"EmbedMovie", false);
    return TRUE;
}

void CFlashWnd::Play(const CActionItem* item, const char* tip) {
    if (item == nullptr || !m_pControl) return;
    // The path is copied, so the item is not needed once Play returns.
    const std::string path = item->m_szFlashPath;
    m_bActive = true;
    m_strTip = MovieTip(tip);
    // The stored path changes only on a load. A reload reads the path already stored, and both
    // starts depend on the tip set above.
    if (ChooseMovieStart(m_strCurrentMovie, path) == EMovieStart::kLoad) {
        m_strCurrentMovie = path;
        OnAfterShowingContent();
    } else {
        OnAfterShowingContent_WithoutLoad();
    }
}

BOOL CFlashWnd::HandTipAndStart() {
    // The tip is set before Play, so the movie starts with its text in place. An empty tip is not
    // sent, and a failed SetVariable does not stop the start; only Play decides the result.
    if (!m_strTip.empty()) {
        const std::wstring name = L"tipword.text";
        const std::wstring value = AnsiToWide(m_strTip);
        CallByName(m_pControl.Get(), L"SetVariable", &name, &value);
    }
    return SUCCEEDED(CallByName(m_pControl.Get(), L"Play"));
}

BOOL CFlashWnd::OnAfterShowingContent() {
    PutBoolByName(m_pControl.Get(), L"EmbedMovie", true);
    // EmbedMovie was switched off during set-up and is switched on before the path is given.
    PutStringByName(m_pControl.Get(), L"Movie", AnsiToWide(m_strCurrentMovie));
    return HandTipAndStart();
}

BOOL CFlashWnd::OnAfterShowingContent_WithoutLoad() {
    OutputDebugStringA("CFlashWnd::OnAfterShowingContent_WithoutLoad()\n");
    PutBoolByName(m_pControl.Get(), L"EmbedMovie", true);
    // One space unloads, so the same path again is loaded afresh.
    PutStringByName(m_pControl.Get(), L"Movie", L" ");
    PutStringByName(m_pControl.Get(), L"Movie", AnsiToWide(m_strCurrentMovie));
    HandTipAndStart();
    // TRUE even when the start fails, unlike a first load, which reports the result of Play.
    return TRUE;
}

std::unique_ptr<CFlashWnd> MakeFlashWindow(HWND controlWindow) {
    auto window = std::make_unique<CFlashWnd>();
    // One lookup decides two things that must agree: the function the window is given, before it
    // is created, and whether it gets the layered style.
    const FnUpdateLayeredWindow update = FindUpdateLayeredWindow();
    window->SetUpdateLayeredWindow(update);
    window->Create(kPlayerClsid, update != nullptr ? WS_EX_LAYERED : 0,
                   WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS, controlWindow, GetModuleInstance());
    if (!window->IsWindow()) MessageBoxA(controlWindow, "InitFlash() error", nullptr, MB_OK);
    return window;
}

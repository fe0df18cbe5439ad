// CMoviePlayer: the stand-in player control: by-name properties and methods, windowless drawing
// with per-pixel alpha, hit tests on visible pixels, a movie's picture played frame by frame.
#pragma once

#include "ControlInterfaces.h"
#include "DispatchImpl.h"
#include "FrameTimeline.h"
#include "MoviePicture.h"
#include "MoviePlayerLib.h"
#include "WindowedControl.h"

#include "Window.h"

#include <map>
#include <memory>
#include <string>

// The version every new player reports (major version 10); tests may set another.
constexpr long kDefaultPlayerVersion = 0x000A0000;
long ReportedPlayerVersion();
void SetReportedPlayerVersion(long version);

// Setting Movie drives the player: LoadMovie fills m_picture, hands its delays to m_timeline and
// calls Play, after which NextFrame moves on with each tick of m_frameWindow. Draw and OnDraw
// share PaintPicture, and QueryHitPoint uses the same placement rule, so hits match what is seen.
// Several bases declare the same COM methods, which is why some overrides only forward to
// CControlBase.
class CMoviePlayer : public CWindowedControl,
                     public CDispatchImpl<IMoviePlayer>,
                     public IViewObjectEx,
                     public IOleInPlaceObjectWindowless,
                     public CControlInterfaces {
public:
    // IMoviePlayer
    STDMETHODIMP get_FlashVersion(long* version) override;
    // The getters here, GetVariable included, return E_POINTER for a null out pointer.
    STDMETHODIMP get_WMode(BSTR* mode) override;
    STDMETHODIMP put_WMode(BSTR mode) override;
    STDMETHODIMP get_Scale(BSTR* scale) override;
    STDMETHODIMP put_Scale(BSTR scale) override;
    STDMETHODIMP get_BackgroundColor(long* colour) override;
    STDMETHODIMP put_BackgroundColor(long colour) override;
    STDMETHODIMP get_BGColor(BSTR* colour) override;
    STDMETHODIMP put_BGColor(BSTR colour) override;
    STDMETHODIMP get_EmbedMovie(VARIANT_BOOL* embed) override;
    STDMETHODIMP put_EmbedMovie(VARIANT_BOOL embed) override;
    STDMETHODIMP get_Movie(BSTR* path) override;
    STDMETHODIMP put_Movie(BSTR path) override;
    STDMETHODIMP SetVariable(BSTR name, BSTR value) override;
    STDMETHODIMP GetVariable(BSTR name, BSTR* value) override;
    STDMETHODIMP Play() override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP get_Playing(VARIANT_BOOL* playing) override;
    STDMETHODIMP get_LoadCount(long* count) override;
    STDMETHODIMP get_FrameNum(long* frame) override;

    // IViewObject, IViewObject2 (one body for both bases)
    STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device,
                      HDC target, HDC draw, LPCRECTL bounds, LPCRECTL window,
                      BOOL(STDMETHODCALLTYPE* cont)(ULONG_PTR), ULONG_PTR arg) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, LPSIZEL size) override;
    using CControlBase::GetExtent;
    // IViewObjectEx
    STDMETHODIMP GetRect(DWORD, LPRECTL) override { return E_NOTIMPL; }
    STDMETHODIMP GetViewStatus(DWORD* status) override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG closeHint,
                               DWORD* hit) override;
    STDMETHODIMP QueryHitRect(DWORD, LPCRECT, LPCRECT, LONG, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*,
                                  LPSIZEL) override {
        return E_NOTIMPL;
    }

    // IOleWindow, IOleInPlaceObject (one body for both bases), IOleInPlaceObjectWindowless
    STDMETHODIMP GetWindow(HWND* window) override { return CControlBase::GetWindow(window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override { return CControlBase::InPlaceDeactivate(); }
    STDMETHODIMP UIDeactivate() override { return CControlBase::UIDeactivate(); }
    STDMETHODIMP SetObjectRects(LPCRECT pos, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    // S_FALSE tells a windowless host that the message was not handled, so it goes on with its own
    // processing.
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }
    STDMETHODIMP GetDropTarget(IDropTarget** target) override;

    STDMETHODIMP Close(DWORD saveOption) override;

protected:
    // Protected, so players are not created or deleted directly; the class table in Module.cpp
    // makes them through CreateComObject.
    CMoviePlayer();
    ~CMoviePlayer() override;

    IUnknown* FindInterface(REFIID iid) override;
    void FinalRelease() override;
    // A windowless player has no window of its own, which is why HostWindow falls back to the
    // site's.
    bool CanBeWindowless() const override { return true; }
    void OnDraw(HDC dc, const RECT& bounds) override;

private:
    // Defined in MoviePlayer.cpp, out of sight of code that includes this header.
    class CFrameWindow;
    friend class CFrameWindow;

    void LoadMovie(const std::wstring& path);
    void UnloadMovie();
    void NextFrame();
    // The window the player shows in: its own, or the windowless site's.
    HWND HostWindow() const;
    bool IsTransparentMode() const;
    void PaintPicture(HDC dc, const RECT& bounds, bool background) const;

    // Fixed at construction from ReportedPlayerVersion.
    long m_nVersion;
    // Only "transparent", in any letter case, changes the drawing; other texts are merely kept and
    // read back.
    std::wstring m_wmode = L"Window";
    std::wstring m_scale = L"showAll";
    std::wstring m_bgColor;
    // Used when m_bgColor does not parse. A negative value means no colour, since 0 is black.
    long m_nBackgroundColor = -1;
    bool m_bEmbed = false;
    // The path as the host gave it, kept even when no picture was found for it.
    std::wstring m_movie;
    // Belongs to the player, not the movie: loading another path does not clear it.
    std::map<std::wstring, std::wstring> m_variables;
    // True from Play until Stop, an unload or a step that finds the host hidden. It can be true
    // with no picture loaded, since LoadMovie always ends in Play.
    bool m_bPlaying = false;
    // Counts successful loads over the player's life; unloading does not reset it.
    long m_nLoadCount = 0;
    // Counts from 0, and returns to 0 on unload.
    long m_nFrame = 0;
    CMoviePicture m_picture;
    CFrameTimeline m_timeline;
    // Declared last so that it is built after the members a tick uses and destroyed before them.
    std::unique_ptr<CFrameWindow> m_frameWindow;
};

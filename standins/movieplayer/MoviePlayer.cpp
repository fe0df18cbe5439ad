// The stand-in player's properties, movie and frames, drawing and hit tests.
#include "MoviePlayer.h"

#include "AnsiText.h"
#include "MovieRules.h"

#include "Gdi.h"

#include <oleauto.h>

namespace {

// Each player copies this when it is constructed, so a later change leaves existing players'
// answers alone.
long g_version = kDefaultPlayerVersion;

// The caller owns the new string and frees it. An empty text gives an empty BSTR, not null, so
// null here means that memory ran out.
HRESULT CopyText(const std::wstring& text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A null BSTR counts as an empty string, as is usual in COM. Taking the length from SysStringLen
// keeps any embedded null characters.
std::wstring TextOf(BSTR text) {
    return text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
}

// Each UTF-16 unit outside ASCII becomes one '?'. That is enough for the rules it feeds: '?' is no
// hexadecimal digit, so ParseColourText refuses it, and it is neither a dot nor a slash to
// MoviePictureCandidates.
std::string NarrowAscii(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// The ANSI path GDI+ and the file system are given: the movie path as the host wrote it.
std::string AnsiPath(const std::wstring& path) {
    // The first call only measures. The length is passed explicitly, so no terminator is counted;
    // an empty path measures 0 and gives an empty string.
    const int size = WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()), out.data(), size,
                            nullptr, nullptr);
    return out;
}

}  // namespace

long ReportedPlayerVersion() { return g_version; }
void SetReportedPlayerVersion(long version) { g_version = version; }

// A message-only window whose timer drives the frames.
class CMoviePlayer::CFrameWindow : public CWindow, public IFrameTimer {
public:
    explicit CFrameWindow(CMoviePlayer& player) : m_player(player) {
        Create(HWND_MESSAGE, RECT{0, 0, 0, 0}, "", 0);
    }
    // Arm and Kill share timer id 1, so Kill ends whatever Arm last started.
    void Arm(uint32_t ms) override { SetTimer(1, ms); }
    void Kill() override { KillTimer(1); }

protected:
    void OnTimer(UINT_PTR) override { m_player.NextFrame(); }

private:
    // Not owned: the player holds this window through m_frameWindow and so outlives it.
    CMoviePlayer& m_player;
};

CMoviePlayer::CMoviePlayer()
    : CWindowedControl(CLSID_MoviePlayer),
      CControlInterfaces(*this, CLSID_MoviePlayer, DIID__IMoviePlayerEvents, IID_IMoviePlayer),
      m_nVersion(ReportedPlayerVersion()),
      m_frameWindow(std::make_unique<CFrameWindow>(*this)) {}

// Defined here because destroying m_frameWindow needs the complete CFrameWindow, which the header
// only declares.
CMoviePlayer::~CMoviePlayer() = default;

// The frame window goes first, so no tick can call NextFrame during the rest of the teardown. Stop
// and NextFrame test m_frameWindow for null because they may still be reached after this.
void CMoviePlayer::FinalRelease() {
    m_frameWindow.reset();
    UnadviseAllPoints();
    CWindowedControl::FinalRelease();
}

// The player's own interfaces are matched before those of CControlInterfaces and CWindowedControl,
// so its overrides answer for the view and in-place interfaces. The casts pick one base for each
// family; an older interface such as IViewObject is served by the IViewObjectEx pointer, which
// derives from it.
IUnknown* CMoviePlayer::FindInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_IMoviePlayer) || IsEqualIID(iid, IID_IDispatch))
        return static_cast<IMoviePlayer*>(this);
    if (IsEqualIID(iid, IID_IViewObjectEx) || IsEqualIID(iid, IID_IViewObject2) ||
        IsEqualIID(iid, IID_IViewObject))
        return static_cast<IViewObjectEx*>(this);
    if (IsEqualIID(iid, IID_IOleInPlaceObjectWindowless) || IsEqualIID(iid, IID_IOleInPlaceObject))
        return static_cast<IOleInPlaceObjectWindowless*>(this);
    if (IUnknown* found = FindControlInterface(iid)) return found;
    return CWindowedControl::FindInterface(iid);
}

STDMETHODIMP CMoviePlayer::get_FlashVersion(long* version) {
    if (version == nullptr) return E_POINTER;
    *version = m_nVersion;
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_WMode(BSTR* mode) { return CopyText(m_wmode, mode); }
STDMETHODIMP CMoviePlayer::put_WMode(BSTR mode) {
    m_wmode = TextOf(mode);
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_Scale(BSTR* scale) { return CopyText(m_scale, scale); }
STDMETHODIMP CMoviePlayer::put_Scale(BSTR scale) {
    m_scale = TextOf(scale);
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_BackgroundColor(long* colour) {
    if (colour == nullptr) return E_POINTER;
    *colour = m_nBackgroundColor;
    return S_OK;
}
STDMETHODIMP CMoviePlayer::put_BackgroundColor(long colour) {
    m_nBackgroundColor = colour;
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_BGColor(BSTR* colour) { return CopyText(m_bgColor, colour); }
STDMETHODIMP CMoviePlayer::put_BGColor(BSTR colour) {
    m_bgColor = TextOf(colour);
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_EmbedMovie(VARIANT_BOOL* embed) {
    if (embed == nullptr) return E_POINTER;
    *embed = m_bEmbed ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
// Any nonzero value counts as true and reads back as VARIANT_TRUE: putting 1 gives -1.
STDMETHODIMP CMoviePlayer::put_EmbedMovie(VARIANT_BOOL embed) {
    m_bEmbed = embed != VARIANT_FALSE;
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_Movie(BSTR* path) { return CopyText(m_movie, path); }
// Succeeds even when no picture could be loaded; a host can tell from get_LoadCount, which rises
// only on success.
STDMETHODIMP CMoviePlayer::put_Movie(BSTR path) {
    LoadMovie(TextOf(path));
    return S_OK;
}
// Setting a name again replaces its value. Names are compared exactly, including case.
STDMETHODIMP CMoviePlayer::SetVariable(BSTR name, BSTR value) {
    m_variables[TextOf(name)] = TextOf(value);
    return S_OK;
}
// An unknown name gives an empty string and S_OK, the same as a variable set to empty text.
STDMETHODIMP CMoviePlayer::GetVariable(BSTR name, BSTR* value) {
    const auto found = m_variables.find(TextOf(name));
    return CopyText(found != m_variables.end() ? found->second : std::wstring(), value);
}

// The flag is set before NextFrame, which does nothing while it is false. Calling Play on a player
// already playing changes nothing, so it cannot skip a frame.
STDMETHODIMP CMoviePlayer::Play() {
    if (!m_bPlaying) {
        m_bPlaying = true;
        NextFrame();
    }
    return S_OK;
}

// Leaves the picture, the timeline and m_nFrame as they are; only the ticking ends.
STDMETHODIMP CMoviePlayer::Stop() {
    m_bPlaying = false;
    if (m_frameWindow) m_frameWindow->Kill();
    return S_OK;
}

STDMETHODIMP CMoviePlayer::get_Playing(VARIANT_BOOL* playing) {
    if (playing == nullptr) return E_POINTER;
    *playing = m_bPlaying ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_LoadCount(long* count) {
    if (count == nullptr) return E_POINTER;
    *count = m_nLoadCount;
    return S_OK;
}
STDMETHODIMP CMoviePlayer::get_FrameNum(long* frame) {
    if (frame == nullptr) return E_POINTER;
    *frame = m_nFrame;
    return S_OK;
}

// Stopping first ensures that no timer is left running for a picture that is gone. The path, the
// variables and the load count stay.
void CMoviePlayer::UnloadMovie() {
    Stop();
    m_picture.Unload();
    m_timeline.Reset({});
    m_nFrame = 0;
}

// A new path, or the same one again, starts afresh from its first frame.
void CMoviePlayer::LoadMovie(const std::wstring& path) {
    UnloadMovie();
    m_movie = path;
    // The timeline must have the new delays before Play below asks it for a frame.
    if (m_picture.Load(AnsiPath(path))) {
        ++m_nLoadCount;
        m_timeline.Reset(m_picture.Delays());
    } else if (!MoviePictureCandidates(NarrowAscii(path)).empty()) {
        OutputDebugStringA("movie player: no readable picture for the movie\n");
    }
    // Repainting is needed after a failed load too, or the previous picture would stay on screen.
    InvalidateControl();
    Play();
}

// Reached from Play and from each timer tick. The timeline chooses the frame and is given the
// frame window as its IFrameTimer, through which the next tick can be armed. A negative result
// means there is no frame to show, and the current one stays.
void CMoviePlayer::NextFrame() {
    if (!m_bPlaying || !m_frameWindow) return;
    const HWND host = HostWindow();
    // Hidden: the frames wait; the next Play or movie starts them again.
    if (host != nullptr && !IsWindowVisible(host)) {
        m_frameWindow->Kill();
        // Play acts only on a stopped player, so the flag has to drop here for a later Play to
        // resume.
        m_bPlaying = false;
        return;
    }
    const int32_t frame = m_timeline.NextFrame(*m_frameWindow);
    if (frame < 0) return;
    m_nFrame = frame;
    m_picture.SelectFrame(frame);
    InvalidateControl();
}

// Null when the control has no window and no site supplies one. NextFrame treats that as visible
// and keeps playing.
HWND CMoviePlayer::HostWindow() const {
    if (HWND own = ControlWindow()) return own;
    CInterfacePtr<IOleInPlaceSite> site;
    HWND window = nullptr;
    if (ClientSite() != nullptr &&
        SUCCEEDED(ClientSite()->QueryInterface(IID_IOleInPlaceSite, site.PutVoid())))
        site->GetWindow(&window);
    return window;
}

bool CMoviePlayer::IsTransparentMode() const {
    return _wcsicmp(m_wmode.c_str(), L"transparent") == 0;
}

void CMoviePlayer::PaintPicture(HDC dc, const RECT& bounds, bool background) const {
    // The background comes first, with or without a movie: a host that renders the player on
    // white and black backgrounds sees an empty player as transparent, not as black.
    if (background) {
        uint32_t rgb = 0;
        // The BGColor text wins when it parses; otherwise a BackgroundColor of 0 or more is used.
        // With neither, nothing is filled and whatever is in the DC shows through.
        const bool parsed = ParseColourText(NarrowAscii(m_bgColor), &rgb);
        if (!parsed && m_nBackgroundColor >= 0) rgb = static_cast<uint32_t>(m_nBackgroundColor);
        if (parsed || m_nBackgroundColor >= 0) {
            // The value is 0xRRGGBB while a COLORREF keeps red in its lowest byte, so the channels
            // are taken apart: 0xFF8000 becomes RGB(255, 128, 0).
            CBrush brush(CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
            FillRect(dc, &bounds, brush.Get());
        }
    }
    if (!m_picture.IsLoaded()) return;
    const SPlaceRect place =
        ShowAllRect(m_picture.Width(), m_picture.Height(),
                    SPlaceRect{bounds.left, bounds.top, bounds.right, bounds.bottom});
    m_picture.Draw(dc, RECT{place.left, place.top, place.right, place.bottom});
}

STDMETHODIMP CMoviePlayer::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC draw,
                                LPCRECTL bounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                                ULONG_PTR) {
    if (draw == nullptr) return E_INVALIDARG;
    // Without bounds from the host, the control's own position is used.
    const RECT area = bounds != nullptr
                          ? RECT{bounds->left, bounds->top, bounds->right, bounds->bottom}
                          : PositionRect();
    switch (aspect) {
        case DVASPECT_TRANSPARENT:  // premultiplied colour and alpha, no background
            PaintPicture(draw, area, false);
            return S_OK;
        case DVASPECT_CONTENT:
            // In transparent mode the content aspect leaves the background out as well, so both
            // aspects then paint the same.
            PaintPicture(draw, area, !IsTransparentMode());
            return S_OK;
        default:
            return DV_E_DVASPECT;
    }
}

void CMoviePlayer::OnDraw(HDC dc, const RECT& bounds) {
    PaintPicture(dc, bounds, !IsTransparentMode());
}

STDMETHODIMP CMoviePlayer::GetColorSet(DWORD a, LONG i, void* p, DVTARGETDEVICE* d, HDC h,
                                       LOGPALETTE** s) {
    // The qualified name reaches the base's body; an unqualified call would come back to this
    // override. The same holds for the three forwarders below.
    return CControlBase::GetColorSet(a, i, p, d, h, s);
}
STDMETHODIMP CMoviePlayer::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    return CControlBase::SetAdvise(aspects, flags, sink);
}
STDMETHODIMP CMoviePlayer::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    return CControlBase::GetAdvise(aspects, flags, sink);
}
STDMETHODIMP CMoviePlayer::GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device,
                                     LPSIZEL size) {
    return CControlBase::GetExtent(aspect, index, device, size);
}

// Reports support for the transparent aspect and does not claim to be opaque, so a host knows it
// must draw what lies behind.
STDMETHODIMP CMoviePlayer::GetViewStatus(DWORD* status) {
    if (status == nullptr) return E_POINTER;
    *status = VIEWSTATUS_DVASPECTTRANSPARENT;
    return S_OK;
}

// Maps the point back to a picture pixel and counts a hit wherever its alpha is not 0, however
// faint. The bars around the picture and an empty player are outside, even where a background
// colour is painted. px and py are read only after PicturePixelAt has set them.
STDMETHODIMP CMoviePlayer::QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG,
                                         DWORD* hit) {
    if (hit == nullptr || bounds == nullptr) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    int32_t px = 0, py = 0;
    const bool inside =
        m_picture.IsLoaded() &&
        PicturePixelAt(m_picture.Width(), m_picture.Height(),
                       SPlaceRect{bounds->left, bounds->top, bounds->right, bounds->bottom},
                       point.x, point.y, &px, &py);
    *hit = inside && m_picture.AlphaAt(px, py) != 0 ? HITRESULT_HIT : HITRESULT_OUTSIDE;
    return S_OK;
}

STDMETHODIMP CMoviePlayer::SetObjectRects(LPCRECT pos, LPCRECT clip) {
    const HRESULT hr = CControlBase::SetObjectRects(pos, clip);
    InvalidateControl();
    return hr;
}

// The out pointer is cleared although the call fails, so the host is not left with a stray value.
STDMETHODIMP CMoviePlayer::GetDropTarget(IDropTarget** target) {
    if (target != nullptr) *target = nullptr;
    return E_NOTIMPL;
}

// The timer and picture go before the base closes the control; a later put_Movie can load again.
STDMETHODIMP CMoviePlayer::Close(DWORD saveOption) {
    UnloadMovie();
    return CWindowedControl::Close(saveOption);
}

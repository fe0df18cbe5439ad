// The magic action over a seat, played by the movie player stand-in: placement on the screen,
// the layered picture (recorded UpdateLayeredWindow), the region path, the double rendering of a
// version-8 player, a reload of the same movie, the tip, hit tests on visible pixels, frames that
// wait while hidden, and no player at all.
#include "ActionItem.h"
#include "ActionPlacement.h"
#include "DispatchByName.h"
#include "FlashWnd.h"
#include "MoviePlayerStandIn.h"
#include "SeatTestTable.h"
#include "SembraLocation.h"

#include "InterfacePtr.h"
#include "Variant.h"
#include "WinTesting.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPictureWidth = kSquarePictureSize;
constexpr int kPictureHeight = kSquarePictureSize;

// What the recording UpdateLayeredWindow saw of its last call.
struct SLayeredCall {
    HWND window = nullptr;
    POINT position = {};
    SIZE size = {};
    std::vector<uint32_t> pixels;  // premultiplied BGRA of the source DC's bitmap
};
std::vector<SLayeredCall> g_layeredCalls;

BOOL WINAPI RecordUpdateLayeredWindow(HWND window, HDC dst, POINT* position, SIZE* size, HDC src,
                                      POINT* srcPoint, COLORREF key, BLENDFUNCTION* blend,
                                      DWORD flags) {
    SLayeredCall call;
    call.window = window;
    if (position != nullptr) call.position = *position;
    if (size != nullptr) call.size = *size;
    DIBSECTION dib = {};
    HGDIOBJ bitmap = GetCurrentObject(src, OBJ_BITMAP);
    if (GetObject(bitmap, sizeof dib, &dib) == sizeof dib && dib.dsBm.bmBits != nullptr) {
        GdiFlush();
        const auto* bits = static_cast<const uint32_t*>(dib.dsBm.bmBits);
        call.pixels.assign(bits, bits + dib.dsBm.bmWidth * dib.dsBm.bmHeight);
    }
    g_layeredCalls.push_back(call);
    return UpdateLayeredWindow(window, dst, position, size, src, srcPoint, key, blend, flags);
}

class MagicActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        m_player = std::make_unique<CMoviePlayerStandIn>();
        ASSERT_TRUE(m_player->IsLoaded()) << CMoviePlayerStandIn::DllPath();
        m_folder = MakeTestFolder("magic");
        ASSERT_TRUE(WriteSquarePng(m_folder + "\\smile.png"));
        item.SetName("笑");
        item.SetFlashPath((m_folder + "\\smile.swf").c_str());
        item.m_nShowWidth = kPictureWidth;
        item.m_nShowHeight = kPictureHeight;
        g_layeredCalls.clear();
        SetUpdateLayeredWindowForTests(true, &RecordUpdateLayeredWindow);
    }
    void TearDown() override {
        SetUpdateLayeredWindowForTests(false, nullptr);
        m_player.reset();
        OleUninitialize();
    }
    // Seat 2's board on the screen and the rectangle the action must take.
    RECT ExpectedRect(CSembraLocation& seat) {
        seat.Layout();
        RECT board = seat.GetBoardRect();
        MapWindowPoints(table.GetHwnd(), nullptr, reinterpret_cast<POINT*>(&board), 2);
        const HandRect r = ActionRect(2, HandRect{board.left, board.top, board.right, board.bottom},
                                      kPictureWidth, kPictureHeight, item.m_szName,
                                      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        return RECT{r.left, r.top, r.right, r.bottom};
    }
    // A reading of the stand-in player by name; -1 when it cannot be read.
    static long LongOf(CFlashWnd& flash, const wchar_t* name) {
        VARIANT v;
        VariantInit(&v);
        if (FAILED(GetByName(flash.Control(), name, &v)) ||
            FAILED(VariantChangeType(&v, &v, 0, VT_I4)))
            return -1;
        return v.lVal;
    }

    // The player's movie variable by name, through its GetVariable method.
    static std::wstring VariableOf(CFlashWnd& flash, const wchar_t* name) {
        IDispatch* player = flash.Control();
        DISPID id = 0;
        LPOLESTR method = const_cast<LPOLESTR>(L"GetVariable");
        if (player == nullptr ||
            FAILED(player->GetIDsOfNames(IID_NULL, &method, 1, LOCALE_USER_DEFAULT, &id)))
            return L"<no GetVariable>";
        CVariant argument = CVariant::Text(name);
        DISPPARAMS params = {const_cast<VARIANT*>(&argument.Get()), nullptr, 1, 0};
        CVariant result;
        if (FAILED(player->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                  result.Receive(), nullptr, nullptr)) ||
            result.Get().vt != VT_BSTR)
            return L"<not read>";
        return result.Get().bstrVal != nullptr ? result.Get().bstrVal : L"";
    }

    CSeatTestTable table;
    CActionItem item;
    std::unique_ptr<CMoviePlayerStandIn> m_player;
    std::string m_folder;
};

uint8_t AlphaOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); }

TEST_F(MagicActionTest, PlaysOverSeat2AtItsScreenPositionWithThePlayersPicture) {
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    const RECT expected = ExpectedRect(seat);
    seat.PlayFlash(&item, "hello");
    CFlashWnd* flash = seat.GetFlashWnd();
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(flash->HasControl());
    EXPECT_TRUE(flash->IsTransparent());
    EXPECT_FALSE(flash->IsFixTransparency());
    RECT window = {};
    GetWindowRect(flash->GetHwnd(), &window);
    EXPECT_TRUE(window == expected);
    EXPECT_TRUE(IsWindowVisible(flash->GetHwnd()));

    ASSERT_FALSE(g_layeredCalls.empty());
    const SLayeredCall& call = g_layeredCalls.back();
    EXPECT_EQ(call.window, flash->GetHwnd());
    EXPECT_EQ(call.position.x, expected.left);
    EXPECT_EQ(call.position.y, expected.top);
    ASSERT_EQ(call.pixels.size(), static_cast<size_t>(kPictureWidth * kPictureHeight));
    EXPECT_EQ(call.pixels[50 * kPictureWidth + 50], 0xFFFF0000u);  // opaque red
    EXPECT_EQ(AlphaOf(call.pixels[5 * kPictureWidth + 5]), 0);     // transparent corner

    EXPECT_EQ(LongOf(*flash, L"LoadCount"), 1);

    seat.HideFlash();
    EXPECT_FALSE(IsWindowVisible(flash->GetHwnd()));
    EXPECT_FALSE(flash->IsActive());
}

TEST_F(MagicActionTest, TheSameMovieAgainIsReloadedAnotherIsLoaded) {
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, nullptr);
    ASSERT_NE(seat.GetFlashWnd(), nullptr);
    CFlashWnd& flash = *seat.GetFlashWnd();
    ASSERT_TRUE(flash.HasControl());
    seat.PlayFlash(&item, nullptr);
    EXPECT_EQ(LongOf(flash, L"LoadCount"), 2);
    CActionItem other = item;
    other.SetFlashPath((m_folder + "\\missing.swf").c_str());
    seat.PlayFlash(&other, "x");
    EXPECT_EQ(LongOf(flash, L"LoadCount"), 2);  // nothing to load: nothing shows
    EXPECT_EQ(flash.GetCurrentMovie(), other.m_szFlashPath);
}

TEST_F(MagicActionTest, WithoutLayeredWindowsTheRegionCoversTheVisiblePixels) {
    SetUpdateLayeredWindowForTests(true, nullptr);
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, nullptr);
    CFlashWnd* flash = seat.GetFlashWnd();
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(flash->HasControl());
    EXPECT_FALSE(flash->IsTransparent());
    EXPECT_TRUE(g_layeredCalls.empty());
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(flash->GetHwnd(), region), ERROR);
    EXPECT_TRUE(PtInRegion(region, 50, 50));
    EXPECT_TRUE(PtInRegion(region, kOpaqueSquare.left, kOpaqueSquare.top));
    EXPECT_FALSE(PtInRegion(region, kOpaqueSquare.left - 1, 50));
    EXPECT_FALSE(PtInRegion(region, 5, 5));
    DeleteObject(region);
}

TEST_F(MagicActionTest, AVersion8PlayerIsRenderedOnWhiteAndBlack) {
    m_player->SetVersion(0x00080000);
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, nullptr);
    CFlashWnd* flash = seat.GetFlashWnd();
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(flash->HasControl());
    EXPECT_TRUE(flash->IsFixTransparency());
    ASSERT_FALSE(g_layeredCalls.empty());
    const SLayeredCall& call = g_layeredCalls.back();
    ASSERT_EQ(call.pixels.size(), static_cast<size_t>(kPictureWidth * kPictureHeight));
    EXPECT_EQ(call.pixels[50 * kPictureWidth + 50], 0xFFFF0000u);
    EXPECT_EQ(AlphaOf(call.pixels[5 * kPictureWidth + 5]), 0);
}

TEST_F(MagicActionTest, NoPlayerRegisteredShowsNothing) {
    m_player->Register(false);
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, "hello");
    CFlashWnd* flash = seat.GetFlashWnd();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->HasControl());
    EXPECT_TRUE(flash->IsWindow());
    EXPECT_FALSE(IsWindowVisible(flash->GetHwnd()));
    EXPECT_TRUE(g_layeredCalls.empty());
    seat.PlayFlash(&item, nullptr);
    seat.HideFlash();
    EXPECT_FALSE(IsWindowVisible(flash->GetHwnd()));
}

// The tip reaches the movie as its "tipword.text" variable; a null or empty tip sets nothing
// (the variable keeps what an earlier action gave it).
TEST_F(MagicActionTest, TheTipIsHandedToTheMovieAndANullTipSetsNothing) {
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, "hello");
    ASSERT_NE(seat.GetFlashWnd(), nullptr);
    CFlashWnd& flash = *seat.GetFlashWnd();
    ASSERT_TRUE(flash.HasControl());
    EXPECT_EQ(VariableOf(flash, L"tipword.text"), L"hello");
    const struct {
        const char* tip;
        const wchar_t* variable;
    } cases[] = {
        {nullptr, L"hello"},
        {"", L"hello"},
        {"again", L"again"},
        {"\xb9\xfe", L"\u54c8"},  // one GBK character
    };
    for (const auto& c : cases) {
        seat.PlayFlash(&item, c.tip);
        EXPECT_EQ(VariableOf(flash, L"tipword.text"), c.variable)
            << (c.tip != nullptr ? c.tip : "(null)");
    }
}

// The pop-up is hit only where the movie's picture is visible; elsewhere the mouse goes to the
// window below.
TEST_F(MagicActionTest, HitTestsFollowTheVisiblePixels) {
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, nullptr);
    ASSERT_NE(seat.GetFlashWnd(), nullptr);
    CFlashWnd& flash = *seat.GetFlashWnd();
    ASSERT_TRUE(flash.HasControl());
    CInterfacePtr<IViewObjectEx> view;
    ASSERT_TRUE(SUCCEEDED(flash.Control()->QueryInterface(IID_IViewObjectEx, view.PutVoid())));
    RECT window = {};
    GetWindowRect(flash.GetHwnd(), &window);
    ASSERT_EQ(window.right - window.left, kPictureWidth);  // the picture at its own size
    const struct {
        int x, y;  // in the picture
        bool hit;
    } cases[] = {
        {50, 50, true},
        {kOpaqueSquare.left, kOpaqueSquare.top, true},
        {kOpaqueSquare.right - 1, kOpaqueSquare.bottom - 1, true},
        {kOpaqueSquare.left - 1, 50, false},
        {50, kOpaqueSquare.bottom, false},
        {5, 5, false},
        {kPictureWidth + 5, 50, false},  // outside the window
    };
    for (const auto& c : cases) {
        const POINT at = {window.left + c.x, window.top + c.y};
        DWORD hit = 12345;
        EXPECT_EQ(view->QueryHitPoint(DVASPECT_CONTENT, &window, at, 1, &hit), S_OK);
        EXPECT_EQ(hit, c.hit ? DWORD{HITRESULT_HIT} : DWORD{HITRESULT_OUTSIDE})
            << c.x << "," << c.y;
        const LRESULT answer =
            SendMessageA(flash.GetHwnd(), WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(answer, c.hit ? HTCLIENT : HTTRANSPARENT) << c.x << "," << c.y;
    }
    // Bad calls: another aspect, no result or no bounds.
    DWORD hit = 0;
    const POINT centre = {window.left + 50, window.top + 50};
    EXPECT_EQ(view->QueryHitPoint(DVASPECT_ICON, &window, centre, 1, &hit), DV_E_DVASPECT);
    EXPECT_EQ(view->QueryHitPoint(DVASPECT_CONTENT, &window, centre, 1, nullptr), E_POINTER);
    EXPECT_EQ(view->QueryHitPoint(DVASPECT_CONTENT, nullptr, centre, 1, &hit), E_POINTER);
    // No movie: nothing is hit.
    ASSERT_TRUE(SUCCEEDED(PutStringByName(flash.Control(), L"Movie", L" ")));
    EXPECT_EQ(view->QueryHitPoint(DVASPECT_CONTENT, &window, centre, 1, &hit), S_OK);
    EXPECT_EQ(hit, DWORD{HITRESULT_OUTSIDE});
}

// An animated movie's frames wait while the pop-up is hidden and go on when it plays again.
TEST_F(MagicActionTest, TheFramesStopWhileThePopUpIsHiddenAndGoOnWhenShown) {
    ASSERT_TRUE(WriteAnimatedGif(m_folder + "\\wave.gif", kPictureWidth, kPictureHeight,
                                 {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0)}, {3, 3, 3}));
    item.SetFlashPath((m_folder + "\\wave.swf").c_str());
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, nullptr);
    ASSERT_NE(seat.GetFlashWnd(), nullptr);
    CFlashWnd& flash = *seat.GetFlashWnd();
    ASSERT_TRUE(flash.HasControl());
    // Frames last 30 ms: a change shows within 2 s, none in 300 ms means they wait.
    auto frameChanges = [&](DWORD withinMs) {
        const long first = LongOf(flash, L"FrameNum");
        return PumpMessagesUntil([&] { return LongOf(flash, L"FrameNum") != first; }, withinMs);
    };
    EXPECT_TRUE(frameChanges(2000));
    EXPECT_EQ(LongOf(flash, L"Playing"), -1 /* VARIANT_TRUE */);

    seat.HideFlash();
    PumpMessagesUntil([] { return false; }, 100);  // the timer notices the hidden window
    EXPECT_FALSE(frameChanges(300));
    EXPECT_EQ(LongOf(flash, L"Playing"), 0);

    seat.PlayFlash(&item, nullptr);  // shown again: the same movie restarts
    EXPECT_TRUE(IsWindowVisible(flash.GetHwnd()));
    EXPECT_TRUE(frameChanges(2000));
}

// What the site answers the player, isEmpty over a visible and an empty movie, and a pop-up
// that goes with its seat.
TEST_F(MagicActionTest, SiteAnswersIsEmptyAndThePopUpGoesWithItsSeat) {
    auto seat = std::make_unique<CSembraLocation>(table.GetHwnd(), 4, 2, &table);
    seat->PlayFlash(&item, nullptr);
    ASSERT_NE(seat->GetFlashWnd(), nullptr);
    CFlashWnd& flash = *seat->GetFlashWnd();
    ASSERT_TRUE(flash.HasControl());
    const struct {
        const IID* iid;
        bool answered;
    } cases[] = {
        {&IID_IUnknown, true},         {&IID_IOleClientSite, true},
        {&IID_IOleInPlaceSite, true},  {&IID_IOleInPlaceSiteWindowless, true},
        {&IID_IOleInPlaceFrame, true}, {&IID_IStorage, true},
        {&IID_IDispatch, false},       {&IID_IOleContainer, false},
    };
    for (const auto& c : cases) {
        IUnknown* answer = nullptr;
        const HRESULT hr = flash.QueryInterface(*c.iid, reinterpret_cast<void**>(&answer));
        EXPECT_EQ(SUCCEEDED(hr), c.answered);
        EXPECT_EQ(answer != nullptr, c.answered);
        if (answer != nullptr) answer->Release();
    }
    IOleContainer* container = reinterpret_cast<IOleContainer*>(1);
    EXPECT_EQ(flash.GetContainer(&container), E_NOINTERFACE);
    EXPECT_EQ(container, nullptr);
    HWND siteWindow = nullptr;
    EXPECT_EQ(flash.GetWindow(&siteWindow), S_OK);
    EXPECT_EQ(siteWindow, flash.GetHwnd());

    EXPECT_FALSE(flash.isEmpty());  // the red square shows
    ASSERT_TRUE(SUCCEEDED(PutStringByName(flash.Control(), L"Movie", L" ")));
    EXPECT_TRUE(flash.isEmpty());

    const HWND popup = flash.GetHwnd();
    ASSERT_TRUE(IsWindow(popup));
    seat.reset();
    EXPECT_FALSE(IsWindow(popup));
}

// Without layered windows a movie with nothing to show leaves the pop-up an empty region, never
// a black box over the table.
TEST_F(MagicActionTest, WithoutLayeredWindowsAMissingMovieLeavesAnEmptyRegion) {
    SetUpdateLayeredWindowForTests(true, nullptr);
    item.SetFlashPath((m_folder + "\\missing.swf").c_str());
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.PlayFlash(&item, nullptr);
    ASSERT_NE(seat.GetFlashWnd(), nullptr);
    CFlashWnd& flash = *seat.GetFlashWnd();
    ASSERT_TRUE(flash.HasControl());
    EXPECT_FALSE(flash.IsTransparent());
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(flash.GetHwnd(), region), ERROR);
    RECT box = {};
    EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
    DeleteObject(region);
}

}  // namespace

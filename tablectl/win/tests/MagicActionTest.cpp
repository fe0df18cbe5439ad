// The magic action over a seat, played by the movie player stand-in: placement on the screen,
// the layered picture (recorded UpdateLayeredWindow), the region path, the double rendering of a
// version-8 player, a reload of the same movie, and no player at all.
#include "ActionItem.h"
#include "ActionPlacement.h"
#include "DispatchByName.h"
#include "FlashWnd.h"
#include "SeatTestTable.h"
#include "SembraLocation.h"

#include "GdiPlus.h"
#include "WinTesting.h"

#include <gdiplus.h>
#include <gtest/gtest.h>
#include <ole2.h>

#include <string>
#include <vector>

namespace {

constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 100;
// The picture: an opaque red square (20..80) on transparent pixels.
constexpr RECT kOpaqueSquare = {20, 20, 80, 80};

bool WriteSquarePng(const std::string& path) {
    namespace Gp = Gdiplus::DllExports;
    if (!StartGdiPlus()) return false;
    std::vector<uint32_t> pixels(kPictureWidth * kPictureHeight, 0);
    for (int y = kOpaqueSquare.top; y < kOpaqueSquare.bottom; ++y)
        for (int x = kOpaqueSquare.left; x < kOpaqueSquare.right; ++x)
            pixels[y * kPictureWidth + x] = 0xFFFF0000;
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (Gp::GdipCreateBitmapFromScan0(kPictureWidth, kPictureHeight, kPictureWidth * 4,
                                      PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels.data()),
                                      &bitmap) != Gdiplus::Ok)
        return false;
    const CLSID png = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    const std::wstring wide(path.begin(), path.end());
    const bool saved = Gp::GdipSaveImageToFile(bitmap, wide.c_str(), &png, nullptr) == Gdiplus::Ok;
    Gp::GdipDisposeImage(bitmap);
    return saved;
}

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

using FnRegister = HRESULT(STDAPICALLTYPE*)();
using FnSetVersion = void(WINAPI*)(long);

std::string PlayerDllPath() {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string folder(exe);
    folder.resize(folder.find_last_of('\\') + 1);
    std::string relative = TARVEK_MOVIEPLAYER_FROM_TEST;
    for (char& c : relative)
        if (c == '/') c = '\\';
    return folder + relative + "\\movieplayer.dll";
}

class MagicActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        m_player = LoadLibraryA(PlayerDllPath().c_str());
        ASSERT_NE(m_player, nullptr) << PlayerDllPath();
        Register(true);
        SetVersion(0x000A0000);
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
        Register(false);
        if (m_player != nullptr) FreeLibrary(m_player);
        OleUninitialize();
    }
    void Register(bool on) {
        auto function = reinterpret_cast<FnRegister>(reinterpret_cast<void*>(
            GetProcAddress(m_player, on ? "DllRegisterServer" : "DllUnregisterServer")));
        ASSERT_NE(function, nullptr);
        function();
    }
    void SetVersion(long version) {
        auto function = reinterpret_cast<FnSetVersion>(
            reinterpret_cast<void*>(GetProcAddress(m_player, "MoviePlayerSetVersionForTests")));
        ASSERT_NE(function, nullptr);
        function(version);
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

    CSeatTestTable table;
    CActionItem item;
    HMODULE m_player = nullptr;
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
    SetVersion(0x00080000);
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
    Register(false);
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

}  // namespace

// A skin reload in the game program as a person sees it: the table starts with the program's own
// skin library; once the lobby's folder holds the variant one, WM_RELOAD_SKIN has the whole
// window (advertisement pane, table, bars) take the variant's colours.
#include "LobbyTesting.h"

#include "FrameIds.h"
#include "ScreenCapture.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

#include <string>

namespace {

constexpr UINT kTableControl = 32770;
// The two skins' felts lie 76 apart in blue; the felt's grain stays within 32 of its colour.
constexpr int kFeltGrain = 32;

// A child of the table window on the screen, shrunk by inset on each side (empty when none).
RECT ChildOnScreen(HWND table, UINT id, int inset) {
    RECT rect = {};
    if (const HWND child = GetDlgItem(table, id)) rect = ScreenRectOf(child);
    InflateRect(&rect, -inset, -inset);
    return rect;
}

// The table control's top corners (below the caption, above the seats' names and any notice).
struct SSpots {
    RECT advert;
    RECT tableCorners[2];
};

SSpots SpotsOf(HWND table) {
    const RECT t = ChildOnScreen(table, kTableControl, 0);
    const int w = t.right - t.left, h = t.bottom - t.top;
    return {ChildOnScreen(table, kIdAdvertPane, 3),
            {RECT{t.left + w / 50, t.top + h / 50, t.left + w / 7, t.top + h / 7},
             RECT{t.right - w / 7, t.top + h / 50, t.right - w / 50, t.top + h / 7}}};
}

bool ShowsSkin(const CPixelGrid& shot, const SSpots& spots, HINSTANCE skin) {
    const COLORREF felt = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinTableColour));
    const COLORREF column = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinColumnColour));
    for (const RECT& corner : spots.tableCorners)
        if (!IsMostlyNear(shot, corner, felt, kFeltGrain)) return false;
    return shot.IsSolid(spots.advert, column);
}

using SkinReloadScreenTest = CGameServerTest;

TEST_F(SkinReloadScreenTest, TheVariantLibraryInTheLobbysFolderRepaintsTheWindow) {
    CResourceLibrary first, variant;
    ASSERT_TRUE(first.Open((SkinDistFolder() + "\\vornel01.dll").c_str()));
    ASSERT_TRUE(variant.Open((SkinDistFolder() + "\\vornel11.dll").c_str()));
    // The lobby's folder holds no skin library at first: the program's own is loaded.
    const std::string folder = MakeTestFolder("lobby-skin-reload");
    CLobbyScenario scenario = DefaultScenario();
    scenario.dllFileName = folder + "\\lobby.dll";
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, scenario);
    ASSERT_NE(frame, nullptr);
    const HWND table = GetWindow(frame, GW_CHILD);
    ASSERT_NE(table, nullptr);
    const SSpots spots = SpotsOf(table);
    ASSERT_GT(spots.advert.right, spots.advert.left);

    auto showsFirst = [&](const CScreenCapture& s) { return ShowsSkin(s, spots, first.Get()); };
    const CScreenCapture before = CScreenCapture::TakeWhen("game_skin_before_reload", showsFirst);
    ASSERT_TRUE(before.IsValid()) << before.Error();
    ASSERT_TRUE(showsFirst(before)) << before.PngPath();

    const std::string lobbySkin = folder + "\\vornel01.dll";
    ASSERT_TRUE(CopyFileA((SkinDistFolder() + "\\vornel11.dll").c_str(), lobbySkin.c_str(), FALSE));
    DWORD_PTR result = 1;
    ASSERT_NE(SendMessageTimeoutA(table, WM_RELOAD_SKIN, 0, 0, SMTO_ABORTIFHUNG, 10000, &result),
              0);
    EXPECT_EQ(result, 0u);
    auto showsVariant = [&](const CScreenCapture& s) { return ShowsSkin(s, spots, variant.Get()); };
    const CScreenCapture after = CScreenCapture::TakeWhen("game_skin_after_reload", showsVariant);
    ASSERT_TRUE(after.IsValid()) << after.Error();
    EXPECT_TRUE(showsVariant(after)) << before.PngPath() << " then " << after.PngPath();
    EXPECT_TRUE(IsWindow(frame)) << "the reload keeps the table";
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

}  // namespace

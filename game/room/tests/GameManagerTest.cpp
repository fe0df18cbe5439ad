// The game manager under Wine: the skin's four bitmaps loaded first and deleted with the manager,
// the stored sound setting, review mode's panes and the table driver's start without its
// controls (none is registered in this test's prefix).
#include "ControlContainer.h"
#include "GameManager.h"
#include "LobbySettings.h"
#include "PaneFakes.h"
#include "RoomTexts.h"
#include "Window.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifndef TARVEK_SKIN_DIST_FROM_TEST
#error "TARVEK_SKIN_DIST_FROM_TEST: the skin distribution folder relative to the test program"
#endif

namespace {

constexpr char kSoundKey[] = "Software\\dremlo\\insound";

std::string DefaultSkinPath() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string path(program);
    path.erase(path.find_last_of("\\/") + 1);
    path += TARVEK_SKIN_DIST_FROM_TEST;
    path += "/vornel01.dll";
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class CTimersStub : public ITableTimers {
public:
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_TRUE(m_host.Create(nullptr, RECT{0, 0, 200, 200}, "", WS_OVERLAPPEDWINDOW));
        m_controls = std::make_unique<CControlContainer>(m_host.GetHwnd());
        m_skin = LoadLibraryExA(DefaultSkinPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_skin, nullptr) << DefaultSkinPath();
    }
    void TearDown() override {
        CGameManager::g_bReviewMode = 0;
        m_controls.reset();
        m_host.DestroyWindow();
        FreeLibrary(m_skin);
        RegDeleteKeyA(HKEY_CURRENT_USER, kSoundKey);
        OleUninitialize();
    }
    static bool AllBitmaps() {
        return CGameManager::g_hCardsLarge && CGameManager::g_hCardsBack &&
               CGameManager::g_hCardsSmall && CGameManager::g_hTableBk;
    }
    static bool NoBitmaps() {
        return !CGameManager::g_hCardsLarge && !CGameManager::g_hCardsBack &&
               !CGameManager::g_hCardsSmall && !CGameManager::g_hTableBk;
    }

    CWindow m_host;
    std::unique_ptr<CControlContainer> m_controls;
    HMODULE m_skin = nullptr;
};

// Loaded before the socket (which cannot be created here), deleted with the manager; a later
// manager starts from empty statics and loads them again.
TEST_F(GameManagerTest, BitmapsComeFirstAndGoWithTheManager) {
    ASSERT_TRUE(NoBitmaps());
    for (int round = 0; round < 2; ++round) {
        {
            CGameManager manager;
            manager.SetSkinModule(m_skin);
            EXPECT_FALSE(manager.CreateSocket(*m_controls, 4)) << "OrvSock is not registered";
            EXPECT_TRUE(AllBitmaps()) << round;
            EXPECT_EQ(CGameManager::g_nSeatNum, 4);
            BITMAP large = {};
            ASSERT_NE(GetObjectA(CGameManager::g_hCardsLarge, sizeof large, &large), 0);
            EXPECT_EQ(large.bmWidth, 949);  // the skin's CARDS_LARGE, not another bitmap
        }
        EXPECT_TRUE(NoBitmaps()) << round;
    }
    CGameManager withoutSkin;
    withoutSkin.CreateSocket(*m_controls, 4);
    EXPECT_TRUE(NoBitmaps()) << "missing skin pieces stay empty";
}

TEST_F(GameManagerTest, SoundSettingAsStored) {
    struct Row {
        const char* value;  // null: no key
        int sound;
    };
    const Row rows[] = {{nullptr, 1}, {"0", 0},    {"1", 1},
                        {"abc", 0},   {"12x", 12}, {"1234567890123456789012345", 1}};
    for (const Row& row : rows) {
        RegDeleteKeyA(HKEY_CURRENT_USER, kSoundKey);
        if (row.value != nullptr) {
            ASSERT_EQ(RegSetValueA(HKEY_CURRENT_USER, kSoundKey, REG_SZ, row.value,
                                   static_cast<DWORD>(strlen(row.value))),
                      ERROR_SUCCESS);
        }
        CGameManager manager;
        EXPECT_EQ(manager.GetSound(), 1) << "on before it is read";
        manager.ReadSoundSetting();
        EXPECT_EQ(manager.GetSound(), row.sound) << (row.value ? row.value : "(no value)");
    }
}

// Review mode: no chat pane is created and the chat's create still succeeds.
TEST_F(GameManagerTest, ReviewModeHasNoChat) {
    CLobbySettings app;
    CGameManager manager;
    manager.SetReviewMode(true);
    manager.CreateVelmotImp(1, app);
    CFakeRoomHost host;
    EXPECT_EQ(manager.CreateChat(host), 1);
    EXPECT_EQ(host.m_pChat, nullptr);
    EXPECT_EQ(manager.GetChat(), nullptr);
    manager.ApplyPaneSkins();  // the hand show board's skin in the chat's place: no control needed
}

// The driver's Create fails when its controls' type library is not registered: the version box,
// 0 at once, and no connection.
TEST_F(GameManagerTest, TableDriverWithoutItsControlsFailsAtOnce) {
    for (bool review : {false, true}) {
        CLobbySettings app;
        CGameManager manager;
        manager.SetReviewMode(review);
        manager.CreateVelmotImp(1, app);
        std::vector<std::string> boxes;
        manager.GetTableDriver()->SetMessageBoxHook(
            [&](const char* text) { boxes.push_back(text); });
        CTimersStub timers;
        EXPECT_EQ(manager.CreateTableDriver(m_host.GetHwnd(), *m_controls, timers), 0) << review;
        EXPECT_EQ(boxes, std::vector<std::string>{kTextBadComponentVersion}) << review;
        EXPECT_EQ(manager.GetTableDriver()->GetSession(), nullptr) << review;
        EXPECT_FALSE(manager.GetTableDriver()->GetPlayTable().HasControls());
    }
}

}  // namespace

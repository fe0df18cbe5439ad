// The table's room host giving the person list its look from the loaded person-list element:
// the element's values and bitmap, image lists of its icons made once and kept (the control
// holds them), and nothing without an element.
#include "TableRoomHost.h"

#include "ControlContainer.h"
#include "Table_PersonListShowElements.h"
#include "WinTesting.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace {

std::string DistFolder() { return PathBesideTestProgram(TARVEK_SKIN_DIST_FROM_TEST); }

struct CHostWindow : CWindow {
    CHostWindow() { Create(nullptr, RECT{0, 0, 200, 200}, "host", WS_POPUP); }
};

class RoomHostLookTest : public ::testing::Test {
protected:
    CHostWindow m_window;
    CControlContainer m_controls{m_window.GetHwnd()};
    CTableRoomHost m_host{m_window.GetHwnd(), m_controls};
};

TEST_F(RoomHostLookTest, WithoutAnElementTheLookIsEmpty) {
    const IRoomHost::CPersonListLook look = m_host.LoadPersonListLook();
    EXPECT_EQ(look.m_nColour1281, 0);
    EXPECT_EQ(look.m_nValue1284, 0);
    EXPECT_EQ(look.m_hListBitmap, 0);
    EXPECT_EQ(look.m_hHeadIcons, 0);
    EXPECT_EQ(look.m_hListIcons, 0);
}

TEST_F(RoomHostLookTest, TheLookIsTheLoadedElementsAndItsImageListsStay) {
    const HMODULE picture =
        LoadLibraryExA((DistFolder() + "\\picture11.dll").c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(picture, nullptr);
    CTable_PersonListShowElements element;
    element.LoadSkin(picture);
    element.SetHeadIconFolder(DistFolder());
    element.LoadModules();
    FreeLibrary(picture);
    m_host.SetPersonListElement(&element);

    const IRoomHost::CPersonListLook look = m_host.LoadPersonListLook();
    EXPECT_EQ(look.m_nColour1281, static_cast<long>(RGB(0xF4, 0xF2, 0xE6)));
    EXPECT_EQ(look.m_nColour1282, element.GetColor2());
    EXPECT_EQ(look.m_nColour1283, element.GetColor3());
    EXPECT_EQ(look.m_nValue1284, 20);
    EXPECT_EQ(look.m_nValue1285, element.GetValue1285());
    EXPECT_EQ(look.m_nValue1286, element.GetValue1286());
    EXPECT_EQ(look.m_nValue1287, 16777215);
    EXPECT_EQ(look.m_hListBitmap, reinterpret_cast<intptr_t>(element.GetListBitmap()));
    ASSERT_NE(look.m_hHeadIcons, 0);
    ASSERT_NE(look.m_hListIcons, 0);
    EXPECT_EQ(ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(look.m_hHeadIcons)), 12);
    EXPECT_EQ(ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(look.m_hListIcons)), 4);

    // A reapplied skin reads the look again: the lists the control holds stay the same.
    const IRoomHost::CPersonListLook again = m_host.LoadPersonListLook();
    EXPECT_EQ(again.m_hHeadIcons, look.m_hHeadIcons);
    EXPECT_EQ(again.m_hListIcons, look.m_hListIcons);
    EXPECT_EQ(ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(look.m_hHeadIcons)), 12);
}

}  // namespace

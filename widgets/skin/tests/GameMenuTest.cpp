// The owner-drawn menu under Wine: conversion of a menu and its submenu, sizes, the faces drawn
// for each kind of item, and a popup tracked for real that measures and draws every item.
#include "DibCanvas.h"
#include "GameMenu.h"
#include "SkinTesting.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

constexpr UINT kInfo = 101, kFriend = 102, kBlack = 103, kSub = 201;

HMENU BuildMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, kInfo, "信息");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | MF_CHECKED, kFriend, "加为好友");
    AppendMenuA(menu, MF_STRING | MF_GRAYED, kBlack, "黑名单");
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, kSub, "子项");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "更多");
    return menu;
}

MENUITEMINFOA ItemInfo(HMENU menu, UINT position) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
    GetMenuItemInfoA(menu, position, TRUE, &info);
    return info;
}

// The window that tracks the popup: it routes the menu's requests to the CGameMenu and keeps a
// log of them.
class CMenuOwner : public CWindow {
public:
    explicit CMenuOwner(CGameMenu& menu) : m_menu(menu) {
        Create(nullptr, RECT{100, 100, 400, 300}, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    }
    std::map<UINT, UINT> m_measuredHeights;  // command id -> height
    std::set<UINT> m_drawn;

protected:
    LRESULT OnMeasureItem(UINT id, MEASUREITEMSTRUCT* item) override {
        if (item->CtlType != ODT_MENU) return CWindow::OnMeasureItem(id, item);
        m_menu.MeasureItem(*item);
        m_measuredHeights[item->itemID] = item->itemHeight;
        return TRUE;
    }
    LRESULT OnDrawItem(UINT id, DRAWITEMSTRUCT* item) override {
        if (!m_menu.IsOwnItem(*item)) return CWindow::OnDrawItem(id, item);
        m_menu.DrawItem(*item);
        m_drawn.insert(item->itemID);
        return TRUE;
    }

private:
    CGameMenu& m_menu;
};

DRAWITEMSTRUCT DrawRequest(HMENU menu, UINT id, HDC dc, RECT rect, UINT state, UINT action) {
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_MENU;
    item.itemID = id;
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = reinterpret_cast<HWND>(menu);
    item.hDC = dc;
    item.rcItem = rect;
    return item;
}

}  // namespace

TEST(GameMenu, EveryItemBecomesOwnerDrawnAndKeepsItsText) {
    HMENU menu = BuildMenu();
    CGameMenu gameMenu;
    gameMenu.MakeOwnerDraw(menu);
    for (UINT position : {0u, 1u, 2u, 3u}) {
        const MENUITEMINFOA info = ItemInfo(menu, position);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << position;
        EXPECT_EQ(position, info.dwItemData) << position;
    }
    EXPECT_TRUE(ItemInfo(menu, 1).fType & MFT_SEPARATOR);
    EXPECT_FALSE(ItemInfo(menu, 4).fType & MFT_OWNERDRAW);  // opens a submenu: the system draws it
    EXPECT_TRUE(ItemInfo(GetSubMenu(menu, 4), 0).fType & MFT_OWNERDRAW);
    char text[64] = {};
    GetMenuStringA(menu, kFriend, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ("加为好友", text);
    EXPECT_EQ(MF_CHECKED, GetMenuState(menu, kFriend, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(menu, kBlack, MF_BYCOMMAND) & MF_GRAYED);

    // A second conversion leaves the items alone.
    MENUITEMINFOA marked = {};
    marked.cbSize = sizeof marked;
    marked.fMask = MIIM_DATA;
    marked.dwItemData = 77;
    SetMenuItemInfoA(menu, 0, TRUE, &marked);
    gameMenu.MakeOwnerDraw(menu);
    EXPECT_EQ(77u, ItemInfo(menu, 0).dwItemData);
    EXPECT_EQ(menu, gameMenu.Detach());
    DestroyMenu(menu);
}

TEST(GameMenu, SeparatorsAreTenPixelsHighWhateverTheItemSize) {
    CGameMenu menu;
    MEASUREITEMSTRUCT item = {};
    item.CtlType = ODT_MENU;
    item.itemID = kInfo;
    menu.MeasureItem(item);
    EXPECT_EQ(50u, item.itemWidth);
    EXPECT_EQ(30u, item.itemHeight);
    menu.SetItemSize(120, 24);
    menu.MeasureItem(item);
    EXPECT_EQ(120u, item.itemWidth);
    EXPECT_EQ(24u, item.itemHeight);
    item.itemID = 0;
    menu.MeasureItem(item);
    EXPECT_EQ(10u, item.itemHeight);
}

TEST(GameMenu, ItemFacesOnTheBackgroundAndInTheHighlightColours) {
    HMENU menu = BuildMenu();
    CGameMenu gameMenu;
    gameMenu.MakeOwnerDraw(menu);
    const COLORREF green = RGB(0, 0x80, 0);
    CDibCanvas canvas(120, 80, RGB(255, 0, 255));
    const HDC dc = canvas.GetDC();
    gameMenu.DrawItem(DrawRequest(menu, kInfo, dc, RECT{0, 0, 120, 30}, 0, ODA_DRAWENTIRE));
    EXPECT_EQ(green, canvas.Pixel(2, 2));
    EXPECT_EQ(green, canvas.Pixel(118, 28));
    int inked = 0;  // the text is drawn from 10 pixels in
    for (int x = 0; x < 120; ++x) inked += canvas.Pixel(x, 15) != green;
    EXPECT_GT(inked, 0);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(green, canvas.Pixel(x, 15)) << x;

    gameMenu.DrawItem(DrawRequest(menu, kInfo, dc, RECT{0, 0, 120, 30}, ODS_SELECTED, ODA_SELECT));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), canvas.Pixel(2, 2));

    // The separator: background, then a line at the middle, dark above and white below.
    gameMenu.DrawItem(DrawRequest(menu, 0, dc, RECT{0, 30, 120, 40}, 0, ODA_DRAWENTIRE));
    EXPECT_EQ(green, canvas.Pixel(1, 31));
    EXPECT_EQ(RGB(0x40, 0x00, 0x80), canvas.Pixel(10, 34));
    EXPECT_EQ(RGB(0xFF, 0xFF, 0xFF), canvas.Pixel(10, 35));
    EXPECT_EQ(green, canvas.Pixel(1, 34));
    EXPECT_EQ(green, canvas.Pixel(10, 36));

    // A checked item has its mark in the first 20 pixels.
    gameMenu.DrawItem(
        DrawRequest(menu, kFriend, dc, RECT{0, 40, 120, 70}, ODS_CHECKED, ODA_DRAWENTIRE));
    int mark = 0;
    for (int y = 40; y < 70; ++y)
        for (int x = 0; x < 20; ++x) mark += canvas.Pixel(x, y) != green;
    EXPECT_GT(mark, 0);

    // A pattern background from a bitmap that stays the caller's.
    CDibCanvas pattern(8, 8, RGB(10, 20, 30));
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(pattern.GetDC(), OBJ_BITMAP));
    gameMenu.SetBkBitmap(bitmap);
    gameMenu.DrawItem(
        DrawRequest(menu, kBlack, dc, RECT{0, 0, 120, 30}, ODS_GRAYED, ODA_DRAWENTIRE));
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(2, 2));
    EXPECT_EQ(OBJ_BITMAP, static_cast<int>(GetObjectType(bitmap)));
    DestroyMenu(menu);
}

TEST(GameMenu, ATrackedPopupMeasuresAndDrawsEveryItem) {
    HMENU menu = BuildMenu();
    CGameMenu gameMenu;
    gameMenu.MakeOwnerDraw(menu);
    gameMenu.SetItemSize(90, 26);
    CMenuOwner owner(gameMenu);
    ASSERT_TRUE(owner.IsWindow());
    SetForegroundWindow(owner.GetHwnd());
    RECT rects[4] = {};
    // The popup runs its own loop: a timer inside it reads the item rectangles and ends it.
    static CMenuOwner* s_owner = nullptr;
    static HMENU s_menu = nullptr;
    static RECT* s_rects = nullptr;
    s_owner = &owner;
    s_menu = menu;
    s_rects = rects;
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) {
        for (int k = 0; k < 4; ++k) GetMenuItemRect(s_owner->GetHwnd(), s_menu, k, &s_rects[k]);
        EndMenu();
    });
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, 150, 150, 0, owner.GetHwnd(), nullptr);
    KillTimer(nullptr, timer);
    EXPECT_EQ(26u, owner.m_measuredHeights[kInfo]);
    EXPECT_EQ(10u, owner.m_measuredHeights[0]);  // the separator is measured by the menu too
    EXPECT_EQ(26u, owner.m_measuredHeights[kFriend]);
    EXPECT_EQ(26u, owner.m_measuredHeights[kBlack]);
    for (UINT id : {kInfo, 0u, kFriend, kBlack}) EXPECT_EQ(1u, owner.m_drawn.count(id)) << id;
    EXPECT_EQ(26, rects[0].bottom - rects[0].top);
    EXPECT_EQ(10, rects[1].bottom - rects[1].top);
    EXPECT_EQ(rects[0].bottom, rects[1].top);
    DestroyMenu(menu);
}

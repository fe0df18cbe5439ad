// CGameMenu: converting a menu to owner-drawn items, measuring and drawing them.
#include "GameMenu.h"

#include "MenuLogic.h"

#include <string>

namespace {

// A COLORREF holds blue, green and red from the high byte down, so this is red 0x40, green 0 and
// blue 0x80.
constexpr COLORREF kSeparatorTopLeft = 0x800040;
constexpr COLORREF kSeparatorBottomRight = 0xFFFFFF;

// byFlag decides whether item is a command id or a position. The buffer starts zeroed and its last
// byte is held back, so the text is terminated in every case, and an item that is not found gives
// an empty string.
std::string ItemText(HMENU menu, UINT item, UINT byFlag) {
    char text[256] = {};
    GetMenuStringA(menu, item, text, sizeof text - 1, byFlag);
    return text;
}

// FillRect leaves out the right and bottom edges, so exactly width x height pixels are painted.
void FillSolid(HDC dc, int x, int y, int width, int height, COLORREF colour) {
    const RECT rect = {x, y, x + width, y + height};
    const CBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
}

// A rectangle outline with one colour on the top and left, another on the bottom and right.
void Draw3dRect(HDC dc, int x, int y, int width, int height, COLORREF topLeft,
                COLORREF bottomRight) {
    // The top and left lines stop one pixel short and leave the shared corners to the second
    // colour. At x = 0 with width 10, the top line covers columns 0 to 8 and the right line column
    // 9.
    FillSolid(dc, x, y, width - 1, 1, topLeft);
    FillSolid(dc, x, y, 1, height - 1, topLeft);
    FillSolid(dc, x + width - 1, y, 1, height, bottomRight);
    FillSolid(dc, x, y + height - 1, width, 1, bottomRight);
}

}  // namespace

CGameMenu::CGameMenu()
    : m_background(CreateSolidBrush(0x008000)),
      m_hHighlight(GetSysColorBrush(COLOR_HIGHLIGHT)),
      m_font(CreateFontA(12, 6, 0, 0, 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         "宋体")) {}

CGameMenu::~CGameMenu() { Detach(); }

HMENU CGameMenu::Detach() {
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

// A null menu just detaches the one held before.
void CGameMenu::MakeOwnerDraw(HMENU menu) {
    Detach();
    m_hMenu = menu;
    if (menu != nullptr) ConvertItems(menu);
}

// Runs over the menu twice: the first pass changes the plain items, the second descends into the
// submenus. Items are addressed by position because a separator need not have an id of its own. If
// the count fails it is -1, and neither loop runs.
void CGameMenu::ConvertItems(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) continue;
        // Leaving owner-drawn items alone also keeps the item data their owner stored, and makes a
        // second conversion harmless to items already done.
        if (info.hSubMenu != nullptr || (info.fType & MFT_OWNERDRAW)) continue;
        // The text stays in the item (MIIM_STRING is not touched); the item data keeps the
        // position, by which an item without a command id is found again.
        MENUITEMINFOA change = {};
        change.cbSize = sizeof change;
        change.fMask = MIIM_FTYPE | MIIM_DATA;
        // The other type bits are kept, so a separator stays a separator besides being
        // owner-drawn.
        change.fType = info.fType | MFT_OWNERDRAW;
        change.dwItemData = static_cast<ULONG_PTR>(position);
        SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &change);
    }
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu != nullptr) ConvertItems(submenu);
    }
}

bool CGameMenu::IsOwnItem(const DRAWITEMSTRUCT& item) const {
    if (item.CtlType != ODT_MENU || m_hMenu == nullptr) return false;
    // For a menu request, hwndItem carries the menu's handle, not a window's.
    const HMENU menu = reinterpret_cast<HMENU>(item.hwndItem);
    if (menu == m_hMenu) return true;
    // A submenu of ours: the item is found in it by command id.
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    // A lookup by command id also searches the submenus, so asking the top menu is enough.
    return GetMenuItemInfoA(m_hMenu, item.itemID, FALSE, &info) != FALSE;
}

void CGameMenu::SetBkBitmap(HBITMAP bitmap) {
    if (bitmap == nullptr) return;
    // The new brush is made before the old one is given up, so a failure leaves the present
    // background in use.
    HBRUSH pattern = CreatePatternBrush(bitmap);
    if (pattern != nullptr) m_background.Reset(pattern);
}

// The size depends on the id and the two size fields, not on the text, so a long text does not
// widen the menu. Windows asks before it first shows the popup, so SetItemSize has to be called
// earlier than that.
void CGameMenu::MeasureItem(MEASUREITEMSTRUCT& item) {
    const SMenuItemSize size = MeasureMenuItem(item.itemID, m_nItemWidth, m_nItemHeight);
    item.itemWidth = static_cast<UINT>(size.width);
    item.itemHeight = static_cast<UINT>(size.height);
}

// Paints the fill first, then the check mark and the text over it, and finally restores the text
// mode and colour. An item with id 0 is taken for a separator and gets the background and a line,
// with no text lookup.
void CGameMenu::DrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    const HMENU menu = reinterpret_cast<HMENU>(item.hwndItem);
    if (item.itemID == 0) {
        FillRect(dc, &rect, m_background.Get());
        const SMenuSeparatorLine line =
            PlanMenuSeparator(rect.left, rect.top, rect.right, rect.bottom);
        Draw3dRect(dc, line.x, line.y, line.width, line.height, kSeparatorTopLeft,
                   kSeparatorBottomRight);
        return;
    }
    const std::string text = ItemText(menu, item.itemID, MF_BYCOMMAND);
    // The state bits tell how the item should look now, the action bits why drawing was requested.
    // The choice may name neither fill, and then the pixels already there remain under the text.
    const SMenuItemPaint paint = ChooseMenuItemPaint(
        (item.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0, (item.itemState & ODS_SELECTED) != 0,
        (item.itemAction & ODA_DRAWENTIRE) != 0, (item.itemAction & ODA_SELECT) != 0);
    if (paint.fill == EMenuFill::Background) FillRect(dc, &rect, m_background.Get());
    if (paint.fill == EMenuFill::Highlight) FillRect(dc, &rect, m_hHighlight);
    // System colour indices start at 0, so -1 can mean that the context's text colour is left
    // alone, both here and when restoring.
    int colourIndex = -1;
    switch (paint.text) {
        case EMenuTextColour::GreyText:
            colourIndex = COLOR_GRAYTEXT;
            break;
        case EMenuTextColour::MenuText:
            colourIndex = COLOR_MENUTEXT;
            break;
        case EMenuTextColour::HighlightText:
            colourIndex = COLOR_HIGHLIGHTTEXT;
            break;
        case EMenuTextColour::Unchanged:
            break;
    }
    const COLORREF previousColour =
        colourIndex >= 0 ? SetTextColor(dc, GetSysColor(colourIndex)) : 0;
    // Without transparent mode each character would paint its own background box over the fill or
    // the pattern.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    {
        // The inner block puts the previous font back before the function returns; the context
        // belongs to the system and must not keep m_font selected.
        CSelectObject font(dc, m_font.Get());
        const SMenuTextLayout layout = LayoutMenuText((item.itemState & ODS_CHECKED) != 0);
        if (layout.checkMark) {
            RECT mark = {rect.left, rect.top, rect.left + kMenuCheckColumn, rect.bottom};
            DrawTextA(dc, "√", -1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        RECT textArea = {rect.left + layout.textLeft, rect.top, rect.right, rect.bottom};
        // Prefix handling is left on, so an ampersand in the text is not shown but underlines the
        // letter after it.
        DrawTextA(dc, text.c_str(), -1, &textArea, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    SetBkMode(dc, previousMode);
    if (colourIndex >= 0) SetTextColor(dc, previousColour);
}

// CTableSkinPieces: loading the play table's pieces of the skin.
#include "TableSkinPieces.h"

#include "SkinNumber.h"

namespace {

// Reads the play table's colours, insets, bitmaps and folder name from the string and bitmap
// resources of a skin module. Load releases the previous bitmaps before it fetches new ones, so
// users must fetch the handles again after it. A missing string gives 0 and a missing bitmap gives
// null.
long SkinValue(HMODULE skin, UINT id) {
    char text[32] = {};
    if (LoadStringA(skin, id, text, sizeof text) <= 0) return 0;
    return ParseSkinNumber(text);
}

// For "C:\Games\Table.exe" this gives "C:\Games", without the last backslash. A failed call
// returns length 0 and a cut-off path returns MAX_PATH; both end as an empty folder.
std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path, length < MAX_PATH ? length : 0);
    const size_t slash = file.rfind('\\');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

}  // namespace

CTableSkinPieces::~CTableSkinPieces() { Release(); }

void CTableSkinPieces::Release() {
    for (HBITMAP* bitmap : {&m_hListLeft, &m_hListMid, &m_hListRight, &m_hDialogBitmap}) {
        if (*bitmap != nullptr) DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
    for (HBITMAP& corner : m_corners) {
        if (corner != nullptr) DeleteObject(corner);
        corner = nullptr;
    }
    // This is a second copy of m_hDialogBitmap, deleted above; it is cleared, not deleted again.
    m_dialogColours.m_bitmap = nullptr;
}

void CTableSkinPieces::Load(HMODULE skin) {
    Release();
    char folder[32] = {};
    if (skin != nullptr) LoadStringA(skin, 147, folder, sizeof folder);
    m_sSkinFolder = ProgramFolder() + "\\" + folder;
    if (skin == nullptr) return;
    m_nBkColour = SkinValue(skin, 101);
    m_nInsetLeft = SkinValue(skin, 107);
    m_nInsetTop = SkinValue(skin, 108);
    m_nInsetRight = SkinValue(skin, 125);
    m_nInsetBottom = SkinValue(skin, 126);
    m_hListLeft = LoadBitmapA(skin, "IDB_LISTLEFT");
    m_hListMid = LoadBitmapA(skin, "IDB_LISTMID");
    m_hListRight = LoadBitmapA(skin, "IDB_LISTRIGHT");
    m_corners[4] = LoadBitmapA(skin, "TABLE_CENTER1");
    m_hDialogBitmap = LoadBitmapA(skin, "IDB_DLG_BUTTON_BK");
    // The ids do not follow the field order: 144 fills the second colour and 143 the text colour.
    m_dialogColours.m_colour1 = static_cast<COLORREF>(SkinValue(skin, 142));
    m_dialogColours.m_colour2 = static_cast<COLORREF>(SkinValue(skin, 144));
    m_dialogColours.m_textColour = static_cast<COLORREF>(SkinValue(skin, 143));
    m_dialogColours.m_colour4 = static_cast<COLORREF>(SkinValue(skin, 145));
    m_dialogColours.m_colour5 = static_cast<COLORREF>(SkinValue(skin, 146));
    m_dialogColours.m_bitmap = m_hDialogBitmap;
}

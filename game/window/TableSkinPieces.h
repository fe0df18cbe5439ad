// CTableSkinPieces: what the play table takes from the table window's skin (the background
// colour, skin value 101; the three list bitmaps; the five corner bitmaps, the fifth being
// TABLE_CENTER1; the skin folder; the dialog colour set), loaded from the skin library. Owns the
// bitmaps it loads. Missing pieces stay empty, so they draw nothing.
#pragma once

#include "TableNotices.h"

#include <windows.h>

#include <array>
#include <string>

class CTableSkinPieces {
public:
    CTableSkinPieces() = default;
    ~CTableSkinPieces();
    CTableSkinPieces(const CTableSkinPieces&) = delete;
    CTableSkinPieces& operator=(const CTableSkinPieces&) = delete;

    // Replaces what was loaded before; a null skin leaves every piece empty.
    void Load(HMODULE skin);

    long m_nBkColour = 0;
    HBITMAP m_hListLeft = nullptr, m_hListMid = nullptr, m_hListRight = nullptr;
    std::array<HBITMAP, 5> m_corners = {};
    // "<program folder>\<skin string 147>".
    std::string m_sSkinFolder;
    // Skin values 142, 144, 143, 145, 146 and IDB_DLG_BUTTON_BK.
    CDialogColors m_dialogColours;
    // The table-area insets (skin values 107 left, 108 top, 125 right, 126 bottom).
    int m_nInsetLeft = 0, m_nInsetTop = 0, m_nInsetRight = 0, m_nInsetBottom = 0;

private:
    void Release();
    HBITMAP m_hDialogBitmap = nullptr;
};

// CListSkin: the score list's three skin bitmaps, held for the host that owns them.
#pragma once

#include <windows.h>

// The host (the table window) deletes and reloads these with its skin; nothing here draws or
// deletes them. The two masks stay empty.
class CListSkin {
public:
    void SetBitmaps(HBITMAP left, HBITMAP middle, HBITMAP right) {
        m_hLeft = left;
        m_hMiddle = middle;
        m_hRight = right;
    }
    HBITMAP Left() const { return m_hLeft; }
    HBITMAP Middle() const { return m_hMiddle; }
    HBITMAP Right() const { return m_hRight; }

private:
    HBITMAP m_hLeft = nullptr;
    HBITMAP m_hRight = nullptr;
    HBITMAP m_hMiddle = nullptr;
    HBITMAP m_hLeftMask = nullptr;
    HBITMAP m_hRightMask = nullptr;
};

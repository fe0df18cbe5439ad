// CFrameBackBuffer: the table window's picture of its frame, drawn once per layout and copied to
// the screen on every erase. It is made again whenever the client size differs from its own.
#pragma once

#include "Gdi.h"

#include <windows.h>

#include <memory>

class CFrameBackBuffer {
public:
    CFrameBackBuffer() = default;
    ~CFrameBackBuffer() { Reset(); }
    CFrameBackBuffer(const CFrameBackBuffer&) = delete;
    CFrameBackBuffer& operator=(const CFrameBackBuffer&) = delete;

    // A memory device context of cx x cy compatible with dc, made again when the size differs.
    // Null when GDI fails or a side is not positive.
    HDC Prepare(HDC dc, int cx, int cy);
    // Copies the picture to (0, 0) of dc; false without one.
    bool CopyTo(HDC dc) const;
    bool CopyTo(HDC dc, const RECT& area) const;
    SIZE GetSize() const { return {m_cx, m_cy}; }
    HDC Get() const { return m_dc ? m_dc->Get() : nullptr; }
    void Reset();

private:
    // Destroyed in reverse order: the bitmap is selected out before the context goes.
    std::unique_ptr<CMemoryDC> m_dc;
    CBitmap m_bitmap;
    std::unique_ptr<CSelectObject> m_selection;
    int m_cx = 0;
    int m_cy = 0;
};

// CFrameBackBuffer: the frame's memory picture.
#include "FrameBackBuffer.h"

// Keeps one bitmap selected into a memory DC and hands the same DC out while the size stays equal,
// so a picture drawn once can be copied to the screen many times. A new size discards the old
// picture first, and a failed attempt leaves the buffer empty.
HDC CFrameBackBuffer::Prepare(HDC dc, int cx, int cy) {
    if (m_dc && cx == m_cx && cy == m_cy) return m_dc->Get();
    Reset();
    if (cx <= 0 || cy <= 0) return nullptr;
    auto memory = std::make_unique<CMemoryDC>(dc);
    // Made from dc, not from the new memory DC, whose initial one-pixel bitmap is monochrome and
    // would give a monochrome picture.
    m_bitmap.Reset(CreateCompatibleBitmap(dc, cx, cy));
    if (memory->Get() == nullptr || !m_bitmap) {
        Reset();
        return nullptr;
    }
    m_selection = std::make_unique<CSelectObject>(memory->Get(), m_bitmap.Get());
    m_dc = std::move(memory);
    m_cx = cx;
    m_cy = cy;
    return m_dc->Get();
}

bool CFrameBackBuffer::CopyTo(HDC dc) const { return CopyTo(dc, RECT{0, 0, m_cx, m_cy}); }

bool CFrameBackBuffer::CopyTo(HDC dc, const RECT& area) const {
    if (!m_dc) return false;
    return BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
                  m_dc->Get(), area.left, area.top, SRCCOPY) != FALSE;
}

void CFrameBackBuffer::Reset() {
    m_selection.reset();
    m_dc.reset();
    m_bitmap.Reset();
    m_cx = m_cy = 0;
}

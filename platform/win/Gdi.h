// Owning GDI handles and scoped device contexts and selections: views never call DeleteObject,
// DeleteDC or ReleaseDC by hand.
#pragma once

#include "OwnedHandle.h"

#include <windows.h>

// An owned GDI object (bitmap, brush, font, region, pen), deleted when replaced or destroyed.
template <typename THandle>
struct SGdiObjectTraits {
    using Handle = THandle;
    static bool IsValid(THandle object) { return object != nullptr; }
    static void Close(THandle object) { DeleteObject(object); }
};
template <typename THandle>
using CGdiObject = COwnedHandle<SGdiObjectTraits<THandle>>;

using CBitmap = CGdiObject<HBITMAP>;
using CBrush = CGdiObject<HBRUSH>;
using CFont = CGdiObject<HFONT>;
using CRgn = CGdiObject<HRGN>;
using CPen = CGdiObject<HPEN>;

// BeginPaint / EndPaint of a WM_PAINT handler.
class CPaintDC {
public:
    explicit CPaintDC(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint)) {}
    ~CPaintDC() { EndPaint(m_window, &m_paint); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    HDC Get() const { return m_dc; }
    const PAINTSTRUCT& PaintStruct() const { return m_paint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint = {};
    HDC m_dc;
};

// GetDC / ReleaseDC of a window's client area.
class CClientDC {
public:
    explicit CClientDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~CClientDC() {
        if (m_dc != nullptr) ReleaseDC(m_window, m_dc);
    }
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// A memory device context compatible with another one (or with the screen).
class CMemoryDC {
public:
    explicit CMemoryDC(HDC compatibleWith) : m_dc(CreateCompatibleDC(compatibleWith)) {}
    ~CMemoryDC() {
        if (m_dc != nullptr) DeleteDC(m_dc);
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
};

// Selects an object into a device context for the scope, then puts the previous one back.
class CSelectObject {
public:
    CSelectObject(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(object != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~CSelectObject() {
        if (m_previous != nullptr) SelectObject(m_dc, m_previous);
    }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Text colour and background mode for the scope, put back at its end.
class CTextStyleScope {
public:
    CTextStyleScope(HDC dc, COLORREF textColour, int backgroundMode)
        : m_dc(dc),
          m_previousColour(SetTextColor(dc, textColour)),
          m_previousMode(SetBkMode(dc, backgroundMode)) {}
    ~CTextStyleScope() {
        SetTextColor(m_dc, m_previousColour);
        SetBkMode(m_dc, m_previousMode);
    }
    CTextStyleScope(const CTextStyleScope&) = delete;
    CTextStyleScope& operator=(const CTextStyleScope&) = delete;

private:
    HDC m_dc;
    COLORREF m_previousColour;
    int m_previousMode;
};

// CWebBrowser2: the advertisement pane. No browser is part of the program: the pane is a plain
// child window painted in the right column's colour that keeps the last address it was given; it
// never fetches, renders or runs anything and passes no address on.
#pragma once

#include "Window.h"

#include <string>

class CWebBrowser2 : public CWindow {
public:
    // A visible child of parent with the given id.
    bool Create(const RECT& rect, HWND parent, UINT id);
    // Keeps url when it is a web address (IsWebAddress), else drops it and keeps the last one;
    // false when it was dropped. The reason is written to the debugger output. A kept address
    // becomes the window text as well.
    bool Navigate(const char* url);
    const std::string& GetLocationURL() const { return m_url; }
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_colour; }

protected:
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;

private:
    void Fill(HDC dc);
    std::string m_url;
    COLORREF m_colour = RGB(0, 0, 0);
};

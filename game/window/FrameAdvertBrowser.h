// CFrameAdvertBrowser: the frame's advertisement pane as the browser timer 230 navigates.
#pragma once

#include "WebBrowser2.h"
#include "WebPages.h"

class CFrameAdvertBrowser : public IAdvertBrowser {
public:
    explicit CFrameAdvertBrowser(CWebBrowser2& pane) : m_pane(pane) {}
    void Navigate(const char* address) override { m_pane.Navigate(address); }

private:
    CWebBrowser2& m_pane;
};

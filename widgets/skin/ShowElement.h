// Skin elements: the look of one part of the window (loaded from a resource library) with the
// pairs of windows that depend on it, a window to redraw and a window to tell. When the skin
// changes, Refresh sends each window to tell WM_SKIN_CHANGED and has each window to redraw
// invalidated. A window that is destroyed leaves every element it is registered with by itself.
#pragma once

#include "DestroyWatch.h"
#include "WindowPairs.h"

#include <windows.h>

class CShowElement {
public:
    CShowElement() = default;
    virtual ~CShowElement() = default;
    CShowElement(const CShowElement&) = delete;
    CShowElement& operator=(const CShowElement&) = delete;

    virtual void Refresh() {}
};

class CMFCShowElement : public CShowElement, private IWindowDestroyListener {
public:
    CMFCShowElement() = default;
    ~CMFCShowElement() override;

    // Registers the pair unless the redraw window is registered already.
    void AddWindow(HWND redraw, HWND notify);
    // Removes the redraw window and its window to tell; nothing when it is not registered.
    void RemoveWindow(HWND redraw);

    // For each pair, in registration order: WM_SKIN_CHANGED to the window to tell (sent, so it
    // is handled before the next pair), then the window to redraw invalidated. The walk goes over
    // the pairs registered when it starts; a pair removed meanwhile is skipped.
    void Refresh() override;
    // Appends the other element's pairs, in order, without a duplicate check.
    virtual void CopyFrom(const CMFCShowElement& other);
    // Releases what the element loaded; nothing here.
    virtual void ReleaseResources() {}

    const CWindowPairs<HWND>& GetWindows() const { return m_windows; }

protected:
    // Invalidates every window to redraw without telling anyone (tree, tab and splitter elements).
    void RedrawOnly();
    // Sends WM_SKIN_CHANGED to every window to tell without redrawing.
    void NotifyAll();
    // Sends WM_SKIN_CHANGED to the first window to tell, if there is one.
    void NotifyFirst();
    void AppendWindow(HWND redraw, HWND notify);
    void ClearWindows();

private:
    // From the thread's destroy watch: drops every pair in which the window or one of its
    // descendants takes part.
    void OnWindowDestroying(HWND window) override;
    void WatchOrUnwatch();

    CWindowPairs<HWND> m_windows;
    bool m_bWatched = false;
};

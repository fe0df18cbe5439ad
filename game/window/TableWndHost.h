// ITableWndHost: what the table window asks of its owner, the main frame: the exit request, a
// skin library loaded again, the skin tree's refresh and the caption's skin element.
#pragma once

#include <windows.h>

class CMFCShowElement;

class ITableWndHost {
public:
    virtual ~ITableWndHost() = default;

    // The close rules' one path (the same as closing the main frame).
    virtual void RequestExit() = 0;
    // The skin library loaded again from its file, not yet the application's; null when none
    // loads (then nothing changes).
    virtual HMODULE LoadSkinLibrary() = 0;
    // Makes skin the application's skin library; returns the one it replaces (the caller frees
    // it once nothing uses it).
    virtual HMODULE SwapSkinLibrary(HMODULE skin) = 0;
    virtual void StopSkinSounds() = 0;
    virtual CMFCShowElement* GetCaptionElement() = 0;
    // After a skin reload: the skin elements tell and redraw their windows.
    virtual void RefreshSkinTree() {}
};

// Tells objects that hold window handles of this thread when one of those windows is about to be
// destroyed, so that they drop it before the handle can be reused.
#pragma once

#include <windows.h>

class IWindowDestroyListener {
public:
    // Called once for the window DestroyWindow is given, before any of its children are
    // destroyed: the listener finds descendants with IsChild while the tree still stands. A
    // listener may stop watching (itself or another) inside the call.
    virtual void OnWindowDestroying(HWND window) = 0;

protected:
    ~IWindowDestroyListener() = default;
};

// Adds or removes a listener of the calling thread. The thread's hook is set with the first
// listener and removed with the last; without a hook (it could not be set) a debug line says so.
void StartDestroyWatch(IWindowDestroyListener* listener);
void StopDestroyWatch(IWindowDestroyListener* listener);

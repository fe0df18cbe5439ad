// The thread's destroy watch: a CBT hook and the listeners it tells.
#include "DestroyWatch.h"

#include <algorithm>
#include <vector>

namespace {

// Each thread has its own listener list and CBT hook, so no locking is needed. The first listener
// sets the hook, the hook procedure passes each window about to be destroyed to the listeners, and
// removing the last one unhooks it. Start and stop must therefore run on the same thread.
struct SDestroyWatch {
    std::vector<IWindowDestroyListener*> listeners;
    HHOOK hook = nullptr;
};

SDestroyWatch& Watch() {
    static thread_local SDestroyWatch watch;
    return watch;
}

bool IsWatching(IWindowDestroyListener* listener) {
    const auto& live = Watch().listeners;
    return std::find(live.begin(), live.end(), listener) != live.end();
}

LRESULT CALLBACK DestroyHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        // A copy: a listener may leave the watch while it forgets the window.
        const std::vector<IWindowDestroyListener*> listeners = Watch().listeners;
        // The copy may still name a listener that has left and been deleted, so each is looked up
        // in the live list before the call. One added meanwhile hears only of later windows.
        for (IWindowDestroyListener* listener : listeners)
            if (IsWatching(listener)) listener->OnWindowDestroying(window);
    }
    // A nonzero result would stop the destruction, so the decision is left to the next hook.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void StartDestroyWatch(IWindowDestroyListener* listener) {
    SDestroyWatch& watch = Watch();
    watch.listeners.push_back(listener);
    if (watch.hook == nullptr)
        watch.hook = SetWindowsHookExA(WH_CBT, DestroyHook, nullptr, GetCurrentThreadId());
    if (watch.hook == nullptr) OutputDebugStringA("destroy watch: the hook did not start\n");
}

void StopDestroyWatch(IWindowDestroyListener* listener) {
    SDestroyWatch& watch = Watch();
    watch.listeners.erase(std::remove(watch.listeners.begin(), watch.listeners.end(), listener),
                          watch.listeners.end());
    // Runs also when the listener was not in the list, which is harmless.
    if (watch.listeners.empty() && watch.hook != nullptr) {
        UnhookWindowsHookEx(watch.hook);
        watch.hook = nullptr;
    }
}

// CMFCShowElement: the window pairs, the refresh walk, and the thread's destroy watch that takes a
// destroyed window out of every element.
#include "ShowElement.h"

#include "TarvekAssert.h"
#include "WidgetMessages.h"

#include <algorithm>
#include <vector>

namespace {

// The elements of this thread that hold windows, and the CBT hook that tells them when a window
// is about to go. DestroyWindow calls the hook once for the window it is given, before any of
// its children are destroyed, so descendants are found with IsChild while the tree still stands.
struct SDestroyWatch {
    std::vector<CMFCShowElement*> elements;
    HHOOK hook = nullptr;
};

SDestroyWatch& Watch() {
    static thread_local SDestroyWatch watch;
    return watch;
}

LRESULT CALLBACK DestroyHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        // A copy: an element may leave the watch while it forgets the window.
        const std::vector<CMFCShowElement*> elements = Watch().elements;
        for (CMFCShowElement* element : elements) {
            const auto& live = Watch().elements;
            if (std::find(live.begin(), live.end(), element) != live.end())
                element->ForgetDestroyedWindow(window);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void StartWatching(CMFCShowElement* element) {
    SDestroyWatch& watch = Watch();
    watch.elements.push_back(element);
    if (watch.hook == nullptr)
        watch.hook = SetWindowsHookExA(WH_CBT, DestroyHook, nullptr, GetCurrentThreadId());
    if (watch.hook == nullptr)
        OutputDebugStringA("skin element: the destroy watch did not start\n");
}

void StopWatching(CMFCShowElement* element) {
    SDestroyWatch& watch = Watch();
    watch.elements.erase(std::remove(watch.elements.begin(), watch.elements.end(), element),
                         watch.elements.end());
    if (watch.elements.empty() && watch.hook != nullptr) {
        UnhookWindowsHookEx(watch.hook);
        watch.hook = nullptr;
    }
}

bool IsSelfOrDescendant(HWND ancestor, HWND window) {
    return window == ancestor || (window != nullptr && IsChild(ancestor, window));
}

}  // namespace

CMFCShowElement::~CMFCShowElement() {
    if (m_bWatched) StopWatching(this);
}

void CMFCShowElement::WatchOrUnwatch() {
    const bool wanted = !m_windows.IsEmpty();
    if (wanted == m_bWatched) return;
    m_bWatched = wanted;
    if (wanted) {
        StartWatching(this);
    } else {
        StopWatching(this);
    }
}

void CMFCShowElement::AddWindow(HWND redraw, HWND notify) {
    m_windows.Add(redraw, notify);
    WatchOrUnwatch();
}

void CMFCShowElement::AppendWindow(HWND redraw, HWND notify) {
    m_windows.Append(redraw, notify);
    WatchOrUnwatch();
}

void CMFCShowElement::RemoveWindow(HWND redraw) {
    m_windows.Remove(redraw);
    WatchOrUnwatch();
}

void CMFCShowElement::ClearWindows() {
    m_windows.Clear();
    WatchOrUnwatch();
}

void CMFCShowElement::ForgetDestroyedWindow(HWND window) {
    const auto pairs = m_windows.Snapshot();
    for (const auto& pair : pairs) {
        if (IsSelfOrDescendant(window, pair.redraw)) m_windows.RemoveEverywhere(pair.redraw);
        if (IsSelfOrDescendant(window, pair.notify)) m_windows.RemoveEverywhere(pair.notify);
    }
    WatchOrUnwatch();
}

void CMFCShowElement::Refresh() {
    for (const auto& pair : m_windows.Snapshot()) {
        if (!m_windows.ContainsPair(pair)) continue;  // removed by an earlier window's handler
        if (pair.notify != nullptr) SendMessageA(pair.notify, WM_SKIN_CHANGED, 0, 0);
        if (pair.redraw != nullptr && IsWindow(pair.redraw))
            RedrawWindow(pair.redraw, nullptr, nullptr, RDW_INVALIDATE);
    }
}

void CMFCShowElement::RedrawOnly() {
    for (const auto& pair : m_windows.Snapshot()) {
        if (pair.redraw != nullptr && IsWindow(pair.redraw))
            RedrawWindow(pair.redraw, nullptr, nullptr, RDW_INVALIDATE);
    }
}

void CMFCShowElement::NotifyAll() {
    for (const auto& pair : m_windows.Snapshot()) {
        if (!m_windows.ContainsPair(pair)) continue;
        if (pair.notify != nullptr) SendMessageA(pair.notify, WM_SKIN_CHANGED, 0, 0);
    }
}

void CMFCShowElement::NotifyFirst() {
    if (m_windows.IsEmpty()) return;
    const HWND first = m_windows.Pairs().front().notify;
    if (first != nullptr) SendMessageA(first, WM_SKIN_CHANGED, 0, 0);
}

void CMFCShowElement::CopyFrom(const CMFCShowElement& other) {
    TARVEK_ASSERT(&other != this);
    if (&other == this) return;
    for (const auto& pair : other.m_windows.Pairs()) AppendWindow(pair.redraw, pair.notify);
}

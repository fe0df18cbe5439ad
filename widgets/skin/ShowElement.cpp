// CMFCShowElement: the window pairs, the refresh walk, and leaving every pair a destroyed window
// takes part in.
#include "ShowElement.h"

#include "DestroyWatch.h"
#include "TarvekAssert.h"
#include "WidgetMessages.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the window pairs and walks them to send WM_SKIN_CHANGED or to invalidate. Each change of
// the list ends in WatchOrUnwatch, so the element listens for destroyed windows only while it
// holds pairs. A handler run by SendMessageA may change the list, so the refresh and notify walks
// go over a snapshot, and those that send first check that the pair is still registered.
bool IsSelfOrDescendant(HWND ancestor, HWND window) {
    return window == ancestor || (window != nullptr && IsChild(ancestor, window));
}

}  // namespace

CMFCShowElement::~CMFCShowElement() {
    // The watch was given this element's address, so it has to end before the element does.
    if (m_bWatched) StopDestroyWatch(this);
}

void CMFCShowElement::WatchOrUnwatch() {
    const bool wanted = !m_windows.IsEmpty();
    // Acts only when the list turns from empty to filled or back, so each start is matched by one
    // stop.
    if (wanted == m_bWatched) return;
    m_bWatched = wanted;
    if (wanted) {
        StartDestroyWatch(this);
    } else {
        StopDestroyWatch(this);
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

void CMFCShowElement::OnWindowDestroying(HWND window) {
    // RemoveEverywhere changes m_windows, so the loop reads a copy.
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
        // The handler that has just run may have destroyed this window, so it is tested after the
        // send. Invalidating only marks it; the painting follows with a later WM_PAINT.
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
    // Without this return the loop would append to the very list it is walking.
    if (&other == this) return;
    for (const auto& pair : other.m_windows.Pairs()) AppendWindow(pair.redraw, pair.notify);
}

// The table tests' image folder and host window.
#include "TableTesting.h"

#include <algorithm>

#ifndef TARVEK_SKIN_DIST_FROM_TEST
#error "TARVEK_SKIN_DIST_FROM_TEST: the skin distribution folder relative to the test program"
#endif

// Locates the skin's image folder from the running program's own path, independent of the current
// directory, and creates the popup window that table tests use as a parent.
std::string ImageFolder() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string path(program);
    path.erase(path.find_last_of("\\/") + 1);
    path += TARVEK_SKIN_DIST_FROM_TEST;
    path += "/image";
    std::replace(path.begin(), path.end(), '/', '\\');
    char full[MAX_PATH] = {};
    if (GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr) == 0) return path;
    return full;
}

CTestHost::CTestHost(int width, int height) {
    RECT rect = {0, 0, width, height};
    AdjustWindowRectEx(&rect, WS_POPUP, FALSE, WS_EX_TOPMOST);
    // The adjusted rectangle may start below zero, so width and height are taken as differences
    // before being offset to (40, 40).
    Create(nullptr, RECT{40, 40, 40 + rect.right - rect.left, 40 + rect.bottom - rect.top}, "",
           WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_TOPMOST);
}

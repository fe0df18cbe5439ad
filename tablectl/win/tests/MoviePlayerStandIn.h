// Test helper: the movie player stand-in loaded from its build folder, registered for the
// test's life, and the square movie picture the magic-action tests play.
#pragma once

#include <windows.h>

#include <string>

// The square picture: kSquarePictureSize pixels wide and high, an opaque red square
// (kOpaqueSquare) on transparent pixels.
constexpr int kSquarePictureSize = 100;
constexpr RECT kOpaqueSquare = {20, 20, 80, 80};
constexpr COLORREF kSquareColour = RGB(255, 0, 0);
bool WriteSquarePng(const std::string& path);

class CMoviePlayerStandIn {
public:
    // Loads movieplayer.dll and registers it; version 10 for players made from now on.
    CMoviePlayerStandIn();
    // Unregisters and unloads it.
    ~CMoviePlayerStandIn();
    CMoviePlayerStandIn(const CMoviePlayerStandIn&) = delete;
    CMoviePlayerStandIn& operator=(const CMoviePlayerStandIn&) = delete;

    bool IsLoaded() const { return m_module != nullptr; }
    static std::string DllPath();
    // DllRegisterServer or DllUnregisterServer; E_FAIL when the DLL is not loaded.
    HRESULT Register(bool on) const;
    // The version players made from now on report (0x00080000: a version-8 player).
    void SetVersion(long version) const;

private:
    FARPROC Export(const char* name) const;

    HMODULE m_module = nullptr;
};

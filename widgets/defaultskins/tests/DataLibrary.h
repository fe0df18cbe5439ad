// A resource library opened as a data file (never run), with the reads the skin tests need.
#pragma once

#include "Handles.h"

#include <windows.h>

#include <string>
#include <vector>

// The pixels of a bitmap resource, 32 bits each, top row first.
struct CBitmapPixels {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<DWORD> m_pixels;  // 0x00RRGGBB as GetDIBits gives them

    COLORREF At(int x, int y) const;  // as a COLORREF (0x00BBGGRR)
};

// What a WAVE resource holds.
struct CWaveInfo {
    bool m_bPcm = false;
    int m_nChannels = 0;
    int m_nBits = 0;
    long m_nRate = 0;
    long m_nMilliseconds = 0;
};

class CDataLibrary {
public:
    explicit CDataLibrary(const std::string& path);
    CDataLibrary(const CDataLibrary&) = delete;
    CDataLibrary& operator=(const CDataLibrary&) = delete;

    bool IsLoaded() const { return static_cast<bool>(m_module); }
    HMODULE Get() const { return m_module.Get(); }
    const std::string& Path() const { return m_strPath; }

    // The string as the skinned windows read it: LoadString into a zeroed buffer of bufferSize
    // bytes. present is false when the library has no such string.
    std::string ReadString(UINT id, int bufferSize, bool* present = nullptr) const;
    long ReadNumber(UINT id) const;  // 20-byte buffer, leading decimal number, 0 when missing

    bool ReadBitmap(const std::string& name, CBitmapPixels& pixels) const;
    bool BitmapSize(const std::string& name, long& width, long& height) const;
    bool HasIcon(const std::string& name) const;  // loaded owned, then destroyed
    bool ReadWave(const std::string& name, CWaveInfo& info) const;
    std::vector<std::string> ResourceNames(LPCSTR type) const;  // named resources of a type

private:
    std::string m_strPath;
    CLibrary m_module;
};

// The folder of the running test program (no trailing backslash).
std::string ProgramFolder();

// Whether the PE file at path has no entry point and imports nothing: nothing in it can run.
bool IsResourceOnlyImage(const std::string& path, std::string& why);

// Helpers of the COM tests: OLE on the test thread, paths beside the test program, registry reads.
#pragma once

#include <windows.h>

#include <string>

// The folder of the running test program, with a trailing backslash.
std::wstring TestProgramFolder();

// Runs "regsvr32 /s [/u] path" and gives its exit code (0 on success; the error with the top bit
// set when it could not start; all ones when it did not end within a minute).
DWORD RunRegsvr32(const std::wstring& path, bool unregister);

// The default (name null) or named string value of a key, or "<missing>".
std::wstring ReadRegistryText(HKEY root, const std::wstring& path, const wchar_t* name = nullptr);

bool RegistryKeyExists(HKEY root, const std::wstring& path);

std::wstring GuidText(REFGUID guid);

// A plain top-level window standing in for a host window.
HWND CreateHostWindow();

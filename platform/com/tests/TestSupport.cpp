// Helpers of the COM tests.
#include "TestSupport.h"

#include <objbase.h>

// Wraps the Win32 calls the COM tests lean on and folds failures into the return value, so a test
// can compare one result. Registration runs in a separate regsvr32 process, and the registry
// readers then look at the keys by path. The helpers share no state and can be called in any
// order.
std::wstring TestProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // The + 1 keeps the separator: "C:\t\a.exe" gives "C:\t\". With no separator, npos + 1 wraps
    // to 0 and the folder is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

DWORD RunRegsvr32(const std::wstring& path, bool unregister) {
    std::wstring command =
        std::wstring(L"regsvr32.exe /s ") + (unregister ? L"/u " : L"") + L"\"" + path + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
    // constant.
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return GetLastError() | 0x80000000u;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0xFFFFFFFFu;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

std::wstring ReadRegistryText(HKEY root, const std::wstring& path, const wchar_t* name) {
    wchar_t buffer[1024] = {};
    // Offers 2046 of the 2048 bytes, so the last zeroed character stays as a terminator. A longer
    // value fails and reads as missing.
    DWORD bytes = sizeof(buffer) - sizeof(wchar_t);
    if (RegGetValueW(root, path.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &bytes) !=
        ERROR_SUCCESS)
        return L"<missing>";
    return buffer;
}

bool RegistryKeyExists(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

std::wstring GuidText(REFGUID guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

HWND CreateHostWindow() {
    return CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 400,
                           300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Process, window, registry and state-file helpers of the game program's Wine tests.
#include "LobbyProcess.h"

#include "LobbySettingsDump.h"
#include "TestLobby.h"

#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

// Helpers with which the tests start, find and end processes, look into their windows and read the
// registry and the state file. Build-time Unix paths are mapped to Wine's Z: drive first. Window
// searches share one enumeration that filters by process, class and visibility. RunAndWait blocks
// its thread, whereas WaitForProcessEnd pumps messages and so suits a program that calls back into
// this process. UseFreshStateFile has to run before the program starts, since a process receives
// its environment at its start.
std::string WindowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string GameExePath() { return WindowsPath(TARVEK_GAME_EXE); }
std::string OrvSockDllPath() { return WindowsPath(TARVEK_ORVSOCK_DLL); }
std::string RoomControlsDllPath() { return WindowsPath(TARVEK_ROOMCONTROLS_DLL); }
std::string TableControlDllPath() { return WindowsPath(TARVEK_TABLE_DLL); }
std::string RulesControlDllPath() { return WindowsPath(TARVEK_RULES_DLL); }
std::string TestLobbyExePath() { return WindowsPath(TARVEK_TEST_LOBBY_EXE); }
std::string SkinDistFolder() { return WindowsPath(TARVEK_SKIN_DIST); }

// The caller owns the returned process handle; it is empty when the start failed. The program is
// taken from the first word of the command line, so a path with spaces needs quotes.
CKernelHandle StartProcess(const std::string& commandLine) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // CreateProcessA takes a writable buffer, hence the copy.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
        return CKernelHandle();
    const CKernelHandle thread(info.hThread);  // not needed: closed on the way out
    return CKernelHandle(info.hProcess);
}

// False means either that the process did not start, which leaves exitCode untouched, or that it
// ran out of time and was terminated. The exit code is the program's own only when the result is
// true.
bool RunAndWait(const std::string& commandLine, DWORD timeoutMs, DWORD* exitCode) {
    const CKernelHandle process = StartProcess(commandLine);
    if (!process) return false;
    const bool ended = WaitForSingleObject(process.Get(), timeoutMs) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.Get(), 99);
    DWORD code = 0;
    GetExitCodeProcess(process.Get(), &code);
    if (exitCode) *exitCode = code;
    return ended;
}

std::vector<DWORD> GameProcessIds() {
    std::vector<DWORD> ids;
    const CKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return ids;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more;
         more = Process32Next(snapshot.Get(), &entry)) {
        if (lstrcmpiA(entry.szExeFile, "TarvekGame.exe") == 0) ids.push_back(entry.th32ProcessID);
    }
    return ids;
}

bool WaitForProcessEnd(DWORD processId, DWORD timeoutMs) {
    // Holding the handle also keeps the id from being reused during the wait.
    const CKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    if (!process) return true;  // gone already
    // The lobby's apartment keeps answering meanwhile: the ending program releases the lobby's
    // event sink, a call into this process.
    const bool ended = PumpMessagesFor(
        timeoutMs, [&process] { return WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0; });
    return ended;
}

// Each program gets 5 s to end by itself before it is terminated. The second wait is needed
// because TerminateProcess returns before the process is gone. The ids are collected once, so a
// program started meanwhile is not covered.
void EndGameProcesses() {
    for (DWORD id : GameProcessIds()) {
        if (WaitForProcessEnd(id, 5000)) continue;
        const CKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (process) {
            TerminateProcess(process.Get(), 98);
            WaitForSingleObject(process.Get(), 5000);
        }
    }
}

namespace {

struct CWindowSearch {
    DWORD processId;
    const char* className;
    bool visibleOnly;
    std::vector<HWND> found;
};

// Returns TRUE for skipped windows as well, since FALSE would stop the enumeration at the first
// window of another process.
BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<CWindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId) return TRUE;
    if (search->visibleOnly && !IsWindowVisible(window)) return TRUE;
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, search->className) == 0) search->found.push_back(window);
    return TRUE;
}

// Covers top-level windows only; controls inside them are the business of FindChildWindow.
std::vector<HWND> ProcessWindows(DWORD processId, const char* className, bool visibleOnly) {
    CWindowSearch search{processId, className, visibleOnly, {}};
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const char* className, bool visibleOnly) {
    auto found = ProcessWindows(processId, className, visibleOnly);
    return found.empty() ? nullptr : found.front();
}

int CountProcessWindows(DWORD processId, const char* className, bool visibleOnly) {
    return static_cast<int>(ProcessWindows(processId, className, visibleOnly).size());
}

std::vector<HWND> UntitledDialogs(DWORD processId) {
    std::vector<HWND> untitled;
    // "#32770" is the system's window class for dialogs.
    for (HWND dialog : ProcessWindows(processId, "#32770", true)) {
        if (GetWindowTextLengthA(dialog) == 0) untitled.push_back(dialog);
    }
    return untitled;
}

// Searches all descendants, not just direct children, and stops at the first match. The struct may
// hold the callback by reference because EnumChildWindows returns before either goes away.
HWND FindChildWindow(HWND parent, const std::function<bool(HWND)>& match) {
    struct SSearch {
        const std::function<bool(HWND)>& match;
        HWND found;
    } search = {match, nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<SSearch*>(param);
            if (!s->match(window)) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool KeyExists(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

std::string ReadString(HKEY root, const std::string& path, const char* valueName) {
    char value[1024] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "<none>";
    LONG status =
        RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ) return "<none>";
    return value;
}

std::string UseFreshStateFile() {
    char folder[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    char file[MAX_PATH] = {};
    GetTempFileNameA(folder, "tgs", 0, file);
    // GetTempFileNameA has created the file to reserve its name. It is deleted so that a file
    // found there later was written by the program.
    DeleteFileA(file);
    SetEnvironmentVariableA(kStateFileVariable, file);
    return file;
}

std::map<std::string, std::string> ReadStateFile(const std::string& path) {
    // A file that can't be opened gives empty text here, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ParseLobbySettingsDump(text.str());
}

HWND FindProcessDialog(DWORD processId, const char* text) {
    for (HWND dialog : ProcessWindows(processId, "#32770", true)) {
        char title[512] = {};
        GetWindowTextA(dialog, title, sizeof title);
        // The text is compared with the dialog's title, not its message, and must match exactly,
        // including case.
        if (std::strcmp(title, text) == 0) return dialog;
    }
    return nullptr;
}

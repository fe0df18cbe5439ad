// SoakProbe.exe: the soak benchmark's view of the game program from beside it, in the same Wine
// prefix. "measure" prints one line of the game process's memory, handle counts and CPU time;
// "press-start" presses the table's 开始 whenever it shows, as the person at the table would.
//
//   SoakProbe.exe measure [PROCESS.exe]      (default TarvekGame.exe)
//   SoakProbe.exe press-start [PROCESS.exe]  (until the process ends; a line per press)
#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kStartButtonId = 112;  // the table control's 开始
constexpr DWORD kPollMs = 50;

// The first process of that executable name (case as Windows compares it), or 0.
DWORD FindProcess(const char* exeName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32First(snapshot, &entry); more && found == 0;
         more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, exeName) == 0) found = entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
}

struct SWindowSearch {
    DWORD pid;
    int windows = 0;  // every window of the process, top-level and child
    HWND startButton = nullptr;
};

BOOL CALLBACK CountChild(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<SWindowSearch*>(param);
    ++search->windows;
    if (GetDlgCtrlID(window) == kStartButtonId && IsWindowVisible(window) &&
        IsWindowEnabled(window))
        search->startButton = window;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<SWindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->pid) return TRUE;
    ++search->windows;
    EnumChildWindows(window, CountChild, param);
    return TRUE;
}

SWindowSearch SearchWindows(DWORD pid) {
    SWindowSearch search{pid};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&search));
    return search;
}

unsigned long long Milliseconds(const FILETIME& time) {
    return ((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
           10000;
}

// "n/a" where the platform does not count (Wine's GetGuiResources is a stub).
std::string GuiCount(HANDLE process, DWORD kind) {
    SetLastError(0);
    const DWORD count = GetGuiResources(process, kind);
    if (count == 0 && GetLastError() != 0) return "n/a";
    return std::to_string(count);
}

// The GDI counts that SoakGdiCount.dll (beside this program) writes from inside the process,
// loaded there by a thread of ours; empty when that fails.
std::string GdiCountsFromInside(HANDLE process) {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    char* slash = std::strrchr(path, '\\');
    if (length == 0 || length >= sizeof path || slash == nullptr) return "";
    const std::string dll = std::string(path, slash + 1) + "SoakGdiCount.dll";
    const std::string result = dll + ".txt";
    DeleteFileA(result.c_str());
    void* remote =
        VirtualAllocEx(process, nullptr, dll.size() + 1, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) return "";
    std::string counts;
    // kernel32 sits at the same address in every process of the prefix.
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    if (WriteProcessMemory(process, remote, dll.c_str(), dll.size() + 1, nullptr)) {
        if (const HANDLE thread =
                CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr)) {
            WaitForSingleObject(thread, 20000);
            CloseHandle(thread);
            if (FILE* file = std::fopen(result.c_str(), "r")) {
                char line[256] = {};
                if (std::fgets(line, sizeof line, file)) counts = line;
                std::fclose(file);
            }
        }
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    while (!counts.empty() && (counts.back() == '\n' || counts.back() == '\r')) counts.pop_back();
    return counts;
}

int Measure(const char* exeName) {
    const DWORD pid = FindProcess(exeName);
    if (pid == 0) {
        std::printf("error=no-process\n");
        return 1;
    }
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_VM_OPERATION |
                        PROCESS_VM_WRITE | PROCESS_CREATE_THREAD | SYNCHRONIZE,
                    FALSE, pid);
    if (process == nullptr) {
        std::printf("error=open-process-%lu\n", GetLastError());
        return 1;
    }
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    const bool haveMemory = GetProcessMemoryInfo(
        process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    FILETIME created, exited, kernel, user;
    const bool haveTimes = GetProcessTimes(process, &created, &exited, &kernel, &user);
    std::printf("pid=%lu", pid);
    if (haveMemory)
        std::printf(" working_set_kib=%llu private_kib=%llu peak_working_set_kib=%llu",
                    static_cast<unsigned long long>(memory.WorkingSetSize / 1024),
                    static_cast<unsigned long long>(memory.PrivateUsage / 1024),
                    static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024));
    const std::string gdi = GuiCount(process, GR_GDIOBJECTS);
    std::printf(" gdi_api=%s user_api=%s windows=%d", gdi.c_str(),
                GuiCount(process, GR_USEROBJECTS).c_str(), SearchWindows(pid).windows);
    if (gdi == "n/a") {
        const std::string inside = GdiCountsFromInside(process);
        if (!inside.empty()) std::printf(" %s", inside.c_str());
    } else {
        std::printf(" gdi=%s", gdi.c_str());
    }
    if (haveTimes && (kernel.dwLowDateTime | kernel.dwHighDateTime | user.dwLowDateTime |
                      user.dwHighDateTime) != 0)
        std::printf(" cpu_api_ms=%llu", Milliseconds(kernel) + Milliseconds(user));
    std::printf("\n");
    CloseHandle(process);
    return 0;
}

// One press per showing: the button is pressed, then left alone until it has been hidden.
int PressStart(const char* exeName) {
    bool seen = false, pressed = false;
    DWORD pid = 0;
    for (DWORD waited = 0;; Sleep(kPollMs)) {
        if (pid == 0) pid = FindProcess(exeName);
        if (pid == 0) {
            if (seen) return 0;
            if ((waited += kPollMs) > 120000) return 1;
            continue;
        }
        seen = true;
        const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
        const bool alive = process != nullptr && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        if (process != nullptr) CloseHandle(process);
        if (!alive) return 0;
        const HWND button = SearchWindows(pid).startButton;
        if (button == nullptr) {
            pressed = false;
            continue;
        }
        if (pressed) continue;
        // As the button itself reports a click to the table control.
        SendMessageTimeoutA(GetParent(button), WM_COMMAND, MAKEWPARAM(kStartButtonId, BN_CLICKED),
                            reinterpret_cast<LPARAM>(button), SMTO_ABORTIFHUNG, 5000, nullptr);
        pressed = true;
        std::printf("pressed\n");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* exeName = argc > 2 ? argv[2] : "TarvekGame.exe";
    if (argc > 1 && std::strcmp(argv[1], "measure") == 0) return Measure(exeName);
    if (argc > 1 && std::strcmp(argv[1], "press-start") == 0) return PressStart(exeName);
    std::fprintf(stderr, "usage: SoakProbe.exe measure|press-start [PROCESS.exe]\n");
    return 2;
}

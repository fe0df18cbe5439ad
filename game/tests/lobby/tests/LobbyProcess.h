// Helpers of the game program's Wine tests: paths, processes, windows, registry, the state file.
#pragma once

#include "Handles.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A build path (Unix form) as Windows sees it under Wine: "Z:\...".
std::string WindowsPath(const std::string& unixPath);
std::string GameExePath();
// OrvSock.dll of the build, which the game program's table window hosts.
std::string OrvSockDllPath();
// The chat, score-board and person-list stand-in the table window hosts.
std::string RoomControlsDllPath();
// The table control and the rules control the table driver hosts.
std::string TableControlDllPath();
std::string RulesControlDllPath();
std::string TestLobbyExePath();
std::string SkinDistFolder();

// Runs a command line and waits; false when it did not end within timeoutMs (it is then ended).
bool RunAndWait(const std::string& commandLine, DWORD timeoutMs, DWORD* exitCode);
// Starts a command line and gives its process handle (empty when it did not start).
CKernelHandle StartProcess(const std::string& commandLine);

// Ids of the running TarvekGame.exe processes.
std::vector<DWORD> GameProcessIds();
// Waits for a process to end; true when it did within timeoutMs.
bool WaitForProcessEnd(DWORD processId, DWORD timeoutMs);
// Ends every game process still running (only ours run in the test prefix).
void EndGameProcesses();

// A top-level window of the process with that class ("#32770" for dialogs); visible ones only
// when asked. Null when none.
HWND FindProcessWindow(DWORD processId, const char* className, bool visibleOnly);
int CountProcessWindows(DWORD processId, const char* className, bool visibleOnly);
// The visible dialogs of the process without a window text: the game's questions. (The table's
// notices carry their text as window text: the connecting notice is up while these tests run.)
std::vector<HWND> UntitledDialogs(DWORD processId);
// The first window below parent (at any depth) for which match holds; null when none.
HWND FindChildWindow(HWND parent, const std::function<bool(HWND)>& match);

// Registry: whether a key exists, and a key's string value ("" for the default value).
bool KeyExists(HKEY root, const std::string& path);
std::string ReadString(HKEY root, const std::string& path, const char* valueName = nullptr);

// The state file the game program writes (TARVEK_GAME_STATE_FILE): set for the processes COM
// starts from now on, read back as key=value pairs (empty when the file is missing).
std::string UseFreshStateFile();
std::map<std::string, std::string> ReadStateFile(const std::string& path);

// A visible dialog of the process whose window text is text (the table's notices carry their
// text so); null when none.
HWND FindProcessDialog(DWORD processId, const char* text);

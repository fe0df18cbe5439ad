// CVelmotApp: start-up of the local server (WinSock, OLE, registration, command line, class
// object, single instance), the message loop, and the end.
// WinSock's header must come before <windows.h>.
#include <winsock2.h>

#include "VelmotApp.h"

#include "CommandLine.h"
#include "JoinTeamTimerDialog.h"
#include "MainFrame.h"
#include "IntegrityKeysFile.h"
#include "LobbySettingsDump.h"
#include "ResourcePaths.h"

#include "GdiPlus.h"
#include "MessageLoop.h"
#include "Module.h"
#include "ServerModule.h"

#include <commctrl.h>
#include <objbase.h>
#include <ole2.h>

#include <cstdio>

int CVelmotApp::Run(HINSTANCE instance, const char* commandLine) {
    m_hInstance = instance;
    int exitCode = 0;
    if (!InitInstance(commandLine, exitCode)) return ExitInstance(exitCode);
    return ExitInstance(RunMessageLoop());
}

bool CVelmotApp::InitInstance(const char* commandLine, int& exitCode) {
    exitCode = 0;
    char modulePath[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameA(m_hInstance, modulePath, sizeof modulePath);
    if (length > 0 && length < sizeof modulePath) m_sProgramFolder = FolderOfPath(modulePath);

    // 1. WinSock 2.0.
    WSADATA data = {};
    int error = WSAStartup(MAKEWORD(2, 0), &data);
    if (error != 0) {
        MessageBoxA(nullptr, "WSAStartup failed with error \n", "TarvekGame", MB_OK | MB_ICONERROR);
        exitCode = 1;
        return false;
    }
    m_bWinsockStarted = true;
    if (LOBYTE(data.wVersion) != 2 || HIBYTE(data.wVersion) != 0) {
        std::fputs("\nWinSock version not supported\n", stderr);
        exitCode = 1;
        return false;
    }

    // 2. OLE and COM for this thread, the common controls, the server module, GDI+.
    if (FAILED(OleInitialize(nullptr))) {
        MessageBoxA(nullptr, "OLE Initialization Failed!", "TarvekGame", MB_OK | MB_ICONERROR);
        exitCode = 1;
        return false;
    }
    m_bOleStarted = true;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    m_mainThreadId = GetCurrentThreadId();
    StartGdiPlus();
    m_shutdownMonitor.StartMonitor(m_mainThreadId);

    // 3. The registration is written again at every start.
    HRESULT hr = g_module.RegisterServer();
    if (FAILED(hr)) OutputDebugStringA("TarvekGame: the registration could not be written\n");

    // 4. The registration switches end the process.
    switch (ScanRegistrationRequest(commandLine)) {
        case ERegistrationRequest::Unregister:
            exitCode = SUCCEEDED(g_module.UnregisterServer()) ? 0 : 1;
            return false;
        case ERegistrationRequest::Register:
            exitCode = SUCCEEDED(hr) ? 0 : 1;
            return false;
        case ERegistrationRequest::None:
            break;
    }

    // A start that COM did not ask for ends at once, holding the single-instance mutex for the
    // moment it lives (the class object is not offered: nobody waits for it).
    if (!IsStartedByCom(commandLine)) {
        const CKernelHandle existing(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, "tarvek"));
        if (!existing) m_mutex.Reset(CreateMutexA(nullptr, TRUE, "tarvek"));
        return false;
    }

    // The table cannot talk to the server without its keys.
    if (!LoadIntegrityKeys()) {
        exitCode = 1;
        return false;
    }

    // 5. The class object, for every lobby that asks (multiple use).
    hr = g_module.RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE);
    if (FAILED(hr)) {
        OutputDebugStringA("TarvekGame: the class object could not be registered\n");
        exitCode = 1;
        return false;
    }
    m_bClassObjectsRegistered = true;
    return true;
}

bool CVelmotApp::LoadIntegrityKeys() {
    CIntegrityKeys keys;
    std::string error;
    const std::string path = m_sProgramFolder + "\\" + kProtocolSettingsFileName;
    if (!LoadIntegrityKeysFile(path, keys, error)) {
        const std::string text = "无法读取协议设置文件，游戏不能启动。\n" + error;
        MessageBoxA(nullptr, text.c_str(), "TarvekGame", MB_OK | MB_ICONERROR);
        return false;
    }
    InstallIntegrityKeys(keys);
    return true;
}

int CVelmotApp::ExitInstance(int exitCode) {
    WriteStateFile("exit");
    m_mutex.Reset();
    m_pJoinDialog.reset();
    m_pMainFrame.reset();
    ClearPersons();
    // The skin tree lets go of what it loaded before the libraries go.
    m_tableSkin.ReleaseResources();
    FreeResourceLibraries();
    if (m_bClassObjectsRegistered) {
        g_module.RevokeClassObjects();
        m_bClassObjectsRegistered = false;
    }
    m_shutdownMonitor.Stop();
    g_module.Term();
    StopGdiPlus();
    if (m_bOleStarted) {
        OleUninitialize();
        m_bOleStarted = false;
    }
    if (m_bWinsockStarted) {
        WSACleanup();
        m_bWinsockStarted = false;
    }
    return exitCode;
}

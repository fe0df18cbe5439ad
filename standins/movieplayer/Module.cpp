// The movie player stand-in DLL: its class table, DllMain, and registration that never replaces
// a player already registered (nor removes one that is not its own).
#include "ClassFactory.h"
#include "MoviePlayer.h"
#include "ServerModule.h"

#include <string>

namespace {

constexpr wchar_t kProgId[] = L"ShockwaveFlash.ShockwaveFlash";

const CClassEntry kClasses[] = {
    {&CLSID_MoviePlayer, &CreateComObject<CMoviePlayer>},
};

const CScriptGuid kScriptGuids[] = {
    {L"PLAYER", &CLSID_MoviePlayer},
    {L"LIBID", &LIBID_MoviePlayerLib},
};

const CModuleRegistration kRegistration = {102, kScriptGuids, 2, &LIBID_MoviePlayerLib, 1, 0};

std::wstring ClassKey() {
    wchar_t text[64] = {};
    StringFromGUID2(CLSID_MoviePlayer, text, 64);
    return std::wstring(L"CLSID\\") + text;
}

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The class id's server is this very DLL.
bool IsOurs() {
    wchar_t registered[MAX_PATH] = {};
    LONG size = sizeof registered;
    if (RegQueryValueW(HKEY_CLASSES_ROOT, (ClassKey() + L"\\InprocServer32").c_str(), registered,
                       &size) != ERROR_SUCCESS)
        return false;
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(g_module.Instance(), own, MAX_PATH);
    return _wcsicmp(registered, own) == 0;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        g_module.Init(instance, kClasses, kRegistration);
    }
    return TRUE;
}

STDAPI DllCanUnloadNow() { return g_module.CanUnloadNow(); }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) {
    return g_module.GetClassObject(clsid, iid, ppv);
}

// S_FALSE, and nothing written, when another player holds the class id or the ProgID.
STDAPI DllRegisterServer() {
    if ((KeyExists(ClassKey()) || KeyExists(kProgId)) && !IsOurs()) {
        OutputDebugStringA("movie player: another player is registered; left as it is\n");
        return S_FALSE;
    }
    return g_module.RegisterServer();
}

// S_FALSE, and nothing removed, when the registered player is not this DLL.
STDAPI DllUnregisterServer() {
    if (!IsOurs()) return S_FALSE;
    return g_module.UnregisterServer();
}

// Tests: the version players made from now on report (0x00080000 for a version-8 player).
extern "C" void WINAPI MoviePlayerSetVersionForTests(long version) {
    SetReportedPlayerVersion(version);
}

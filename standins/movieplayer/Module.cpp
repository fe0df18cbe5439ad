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

std::wstring ClassText() {
    wchar_t text[64] = {};
    StringFromGUID2(CLSID_MoviePlayer, text, 64);
    return text;
}

std::wstring ClassKey() { return L"CLSID\\" + ClassText(); }

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The default value of a key under HKCR; empty when there is none.
std::wstring DefaultValue(const std::wstring& path) {
    wchar_t value[MAX_PATH] = {};
    LONG size = sizeof value;
    if (RegQueryValueW(HKEY_CLASSES_ROOT, path.c_str(), value, &size) != ERROR_SUCCESS) return {};
    return value;
}

// The class id's server is this very DLL.
bool ClassIsOurs() {
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(g_module.Instance(), own, MAX_PATH);
    return _wcsicmp(DefaultValue(ClassKey() + L"\\InprocServer32").c_str(), own) == 0;
}

// The ProgID names this DLL's class id.
bool ProgIdIsOurs() {
    return _wcsicmp(DefaultValue(std::wstring(kProgId) + L"\\CLSID").c_str(),
                    ClassText().c_str()) == 0;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    return g_module.DllMain(instance, reason, reserved, kClasses, kRegistration);
}

STDAPI DllCanUnloadNow() { return g_module.CanUnloadNow(); }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) {
    return g_module.GetClassObject(clsid, iid, ppv);
}

// S_FALSE, and nothing written, when another player holds the class id or the ProgID.
STDAPI DllRegisterServer() {
    const bool classFree = !KeyExists(ClassKey()) || ClassIsOurs();
    const bool progIdFree = !KeyExists(kProgId) || (ProgIdIsOurs() && KeyExists(ClassKey()));
    if (!classFree || !progIdFree) {
        OutputDebugStringA("movie player: another player is registered; left as it is\n");
        return S_FALSE;
    }
    return g_module.RegisterServer();
}

// S_FALSE, and nothing removed, when the registered player is not this DLL; a ProgID that
// another player has taken since stays.
STDAPI DllUnregisterServer() {
    if (!ClassIsOurs()) return S_FALSE;
    if (!KeyExists(kProgId) || ProgIdIsOurs()) return g_module.UnregisterServer();
    const LONG removed = RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKey().c_str());
    if (removed != ERROR_SUCCESS) return HRESULT_FROM_WIN32(removed);
    UnRegisterTypeLib(LIBID_MoviePlayerLib, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
    return S_OK;
}

// Tests: the version players made from now on report (0x00080000 for a version-8 player).
extern "C" void WINAPI MoviePlayerSetVersionForTests(long version) {
    SetReportedPlayerVersion(version);
}

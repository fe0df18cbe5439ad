// The room controls stand-in DLL: its class table, DllMain, and registration that never replaces
// a class id or ProgID another file holds (nor removes one that is not its own).
#include "BoardControl.h"
#include "ChatControl.h"
#include "ClassFactory.h"
#include "PersonListControl.h"
#include "ServerModule.h"

#include <string>

namespace {

const CClassEntry kClasses[] = {
    {&CLSID_GameChat, &CreateComObject<CChatControl>},
    {&CLSID_ShowBoard, &CreateComObject<CBoardControl>},
    {&CLSID_PersonList, &CreateComObject<CPersonListControl>},
};

const CScriptGuid kScriptGuids[] = {
    {L"CHAT", &CLSID_GameChat},
    {L"BOARD", &CLSID_ShowBoard},
    {L"LIST", &CLSID_PersonList},
    {L"LIBID", &LIBID_RoomControlsLib},
};

const CModuleRegistration kRegistration = {102, kScriptGuids, 4, &LIBID_RoomControlsLib, 1, 1};

struct CRegisteredClass {
    const CLSID* clsid;
    const wchar_t* progId;
};

const CRegisteredClass kRegistered[] = {
    {&CLSID_GameChat, L"Gamechat.GChat"},
    {&CLSID_ShowBoard, L"ShowBoard.Board"},
    {&CLSID_PersonList, L"CPersonList.KvPersonList"},
};

std::wstring ClassKey(const CLSID& clsid) {
    wchar_t text[64] = {};
    StringFromGUID2(clsid, text, 64);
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
bool IsOurs(const CLSID& clsid) {
    wchar_t registered[MAX_PATH] = {};
    LONG size = sizeof registered;
    if (RegQueryValueW(HKEY_CLASSES_ROOT, (ClassKey(clsid) + L"\\InprocServer32").c_str(),
                       registered, &size) != ERROR_SUCCESS)
        return false;
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(g_module.Instance(), own, MAX_PATH);
    return _wcsicmp(registered, own) == 0;
}

// Some class id or ProgID of ours is registered for another file.
bool AnotherFileHoldsOne() {
    for (const CRegisteredClass& entry : kRegistered) {
        const bool present = KeyExists(ClassKey(*entry.clsid)) || KeyExists(entry.progId);
        if (present && !IsOurs(*entry.clsid)) return true;
    }
    return false;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    return g_module.DllMain(instance, reason, reserved, kClasses, kRegistration);
}

STDAPI DllCanUnloadNow() { return g_module.CanUnloadNow(); }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) {
    return g_module.GetClassObject(clsid, iid, ppv);
}

// S_FALSE, and nothing written, when another file holds one of the class ids or ProgIDs.
STDAPI DllRegisterServer() {
    if (AnotherFileHoldsOne()) {
        OutputDebugStringA("room controls: another file is registered; left as it is\n");
        return S_FALSE;
    }
    return g_module.RegisterServer();
}

// S_FALSE, and nothing removed, when the registered chat control is not this DLL.
STDAPI DllUnregisterServer() {
    for (const CRegisteredClass& entry : kRegistered)
        if (!IsOurs(*entry.clsid)) return S_FALSE;
    return g_module.UnregisterServer();
}

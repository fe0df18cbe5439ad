// The COM server module of one binary: its instance, lock count, class table, registration and
// embedded type library.
//
// The binary's Module.cpp lists its classes in one table and hands it to g_module.Init from
// DllMain (an in-process server) or WinMain (a local server, which can register the same table's
// class objects with CoRegisterClassObject). The four Dll* exports forward to this object.
#pragma once

#include <objbase.h>
#include <oaidl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// One COM class served by the module.
struct CClassEntry {
    const CLSID* clsid;
    // Makes a new object and gives its interface iid (for example CreateComObject<CClass>).
    HRESULT (*create)(REFIID iid, void** ppv);
};

// A name the registration script may use as %NAME%, replaced by the GUID in braces.
struct CScriptGuid {
    const wchar_t* name;
    const GUID* guid;
};

// What DllRegisterServer writes: the script resource and the embedded type library.
struct CModuleRegistration {
    UINT scriptResource;  // resource of type "REGISTRY" (see Registrar.h); 0 for none
    const CScriptGuid* scriptGuids;
    size_t scriptGuidCount;
    const GUID* libid;  // type library embedded as TYPELIB resource 1; null for none
    WORD libMajor;
    WORD libMinor;
};

class CServerModule {
public:
    CServerModule() = default;
    CServerModule(const CServerModule&) = delete;
    CServerModule& operator=(const CServerModule&) = delete;

    template <size_t N>
    void Init(HINSTANCE instance, const CClassEntry (&classes)[N],
              const CModuleRegistration& registration) {
        Init(instance, classes, N, registration);
    }
    void Init(HINSTANCE instance, const CClassEntry* classes, size_t classCount,
              const CModuleRegistration& registration);
    // The whole DllMain of an in-process server: Init on attach (no thread notifications); when
    // the DLL is unloaded while the process goes on, the window layer's classes of this binary
    // go with its image, so that a reload registers them afresh.
    template <size_t N>
    BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved, const CClassEntry (&classes)[N],
                 const CModuleRegistration& registration) {
        return DllMain(instance, reason, reserved, classes, N, registration);
    }
    BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved, const CClassEntry* classes,
                 size_t classCount, const CModuleRegistration& registration);
    // Drops the cached type information; called when the module can unload or is detached.
    void Term();

    // The binary's own instance: resources and window classes belong to it. Kept in the window
    // layer's one store (Module.h), which Init sets.
    HINSTANCE Instance() const;
    std::wstring ModulePath() const;

    // One lock per binary: live objects, class-factory locks, and whatever else must keep the
    // server loaded.
    void Lock();
    void Unlock();
    LONG LockCount() const { return m_lockCount; }
    // Called each time the lock count falls to zero (a local server starts its shutdown wait).
    void SetUnlockedHandler(std::function<void()> handler) { m_onUnlocked = std::move(handler); }

    // A local server's class objects: one per table entry, registered with CoRegisterClassObject
    // (context and flags as it takes them, e.g. CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE); they do
    // not count in the lock. RevokeClassObjects withdraws them.
    HRESULT RegisterClassObjects(DWORD context, DWORD flags);
    void RevokeClassObjects();

    // The class table, for a local server that registers its class objects itself.
    const CClassEntry* Classes() const { return m_classes; }
    size_t ClassCount() const { return m_classCount; }
    const CClassEntry* FindClass(REFCLSID clsid) const;

    // DllGetClassObject, DllCanUnloadNow, DllRegisterServer, DllUnregisterServer.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** ppv);
    HRESULT CanUnloadNow();
    HRESULT RegisterServer();
    HRESULT UnregisterServer();

    // The embedded type library and the type information of one of its types (interface,
    // dispinterface or class), loaded once.
    HRESULT GetTypeLib(ITypeLib** out);
    HRESULT GetTypeInfo(REFGUID guid, ITypeInfo** out);

private:
    HRESULT RunScript(bool registering);

    const CClassEntry* m_classes = nullptr;
    size_t m_classCount = 0;
    CModuleRegistration m_registration = {};
    volatile LONG m_lockCount = 0;
    std::function<void()> m_onUnlocked;
    std::vector<DWORD> m_classObjectCookies;
    ITypeLib* m_typeLib = nullptr;
    std::map<GUID, ITypeInfo*, bool (*)(const GUID&, const GUID&)> m_typeInfos{
        [](const GUID& a, const GUID& b) { return memcmp(&a, &b, sizeof(GUID)) < 0; }};
};

// The module of the binary this code is linked into.
extern CServerModule g_module;

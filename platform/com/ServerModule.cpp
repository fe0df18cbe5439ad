// The module's class objects, lock count, registration and type library.
#include "ServerModule.h"

#include "ClassFactory.h"
#include "InterfacePtr.h"
#include "Registrar.h"

#include "Module.h"
#include "Window.h"

#include <windows.h>

#include <cstring>
#include <vector>

// Holds the state that one COM server binary shares: its class table, lock count, registration
// data and cached type information. Init must run first, since class lookup, paths and
// registration all read what it stores. Class requests are matched against the table and answered
// with a factory. Type information is loaded on first use and kept until Term, which CanUnloadNow
// calls once the lock count is zero. Registration covers the type library and the script, which
// RunScript prepares for both directions.
CServerModule g_module;

void CServerModule::Init(HINSTANCE instance, const CClassEntry* classes, size_t classCount,
                         const CModuleRegistration& registration) {
    SetModuleInstance(instance);
    m_classes = classes;
    m_classCount = classCount;
    m_registration = registration;
}

BOOL CServerModule::DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved,
                            const CClassEntry* classes, size_t classCount,
                            const CModuleRegistration& registration) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        // The pointer to the class table is kept, not a copy, so the table must outlive the module
        // object's use.
        Init(instance, classes, classCount, registration);
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        CWindow::UnregisterWindowClasses();
    }
    return TRUE;
}

// Gives back the references the caches own. Both caches are left empty, so a later GetTypeInfo
// simply loads them again.
void CServerModule::Term() {
    for (auto& entry : m_typeInfos) entry.second->Release();
    m_typeInfos.clear();
    if (m_typeLib) {
        m_typeLib->Release();
        m_typeLib = nullptr;
    }
}

HINSTANCE CServerModule::Instance() const { return GetModuleInstance(); }

std::wstring CServerModule::ModulePath() const {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameW(Instance(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::wstring();
        // A truncated path returns the full buffer size, so only a smaller length is complete.
        // Otherwise the buffer doubles, from 260 to 520 characters and so on.
        if (length < path.size()) return std::wstring(path.data(), length);
        path.resize(path.size() * 2);
    }
}

void CServerModule::Lock() { InterlockedIncrement(&m_lockCount); }

void CServerModule::Unlock() {
    // The test uses the value returned by the decrement, not a second read of m_lockCount, so only
    // the call that reaches zero runs the callback.
    if (InterlockedDecrement(&m_lockCount) == 0 && m_onUnlocked) m_onUnlocked();
}

HRESULT CServerModule::RegisterClassObjects(DWORD context, DWORD flags) {
    for (size_t i = 0; i < m_classCount; ++i) {
        CInterfacePtr<IUnknown> factory;
        HRESULT hr =
            CreateComObject<CClassFactory>(IID_IUnknown, factory.PutVoid(), m_classes[i], false);
        DWORD cookie = 0;
        if (SUCCEEDED(hr))
            hr = CoRegisterClassObject(*m_classes[i].clsid, factory.Get(), context, flags, &cookie);
        if (FAILED(hr)) {
            // Registration is all or nothing: the classes registered before the failing one are
            // revoked again.
            RevokeClassObjects();
            return hr;
        }
        m_classObjectCookies.push_back(cookie);
    }
    return S_OK;
}

void CServerModule::RevokeClassObjects() {
    for (DWORD cookie : m_classObjectCookies) CoRevokeClassObject(cookie);
    m_classObjectCookies.clear();
}

const CClassEntry* CServerModule::FindClass(REFCLSID clsid) const {
    for (size_t i = 0; i < m_classCount; ++i) {
        if (IsEqualCLSID(*m_classes[i].clsid, clsid)) return &m_classes[i];
    }
    return nullptr;
}

HRESULT CServerModule::GetClassObject(REFCLSID clsid, REFIID iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    const CClassEntry* entry = FindClass(clsid);
    if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
    return CreateComObject<CClassFactory>(iid, ppv, *entry, true);
}

HRESULT CServerModule::CanUnloadNow() {
    if (m_lockCount != 0) return S_FALSE;
    Term();
    return S_OK;
}

HRESULT CServerModule::RegisterServer() {
    if (m_registration.libid) {
        CInterfacePtr<ITypeLib> typeLib;
        // The type library goes first; if it cannot be loaded or registered, the script is not
        // run.
        HRESULT hr = GetTypeLib(typeLib.Put());
        if (FAILED(hr)) return hr;
        std::wstring path = ModulePath();
        hr = RegisterTypeLib(typeLib.Get(), &path[0], nullptr);
        if (FAILED(hr)) return hr;
    }
    return RunScript(true);
}

HRESULT CServerModule::UnregisterServer() {
    // The script's result is held back so that the type library is still unregistered when the
    // script fails. A failure from UnRegisterTypeLib takes precedence over it.
    HRESULT scriptResult = RunScript(false);
    if (m_registration.libid) {
        // A library that is not registered (any more) is no reason to fail.
        BSTR path = nullptr;
        bool registered =
            SUCCEEDED(QueryPathOfRegTypeLib(*m_registration.libid, m_registration.libMajor,
                                            m_registration.libMinor, LOCALE_NEUTRAL, &path));
        SysFreeString(path);
        if (registered) {
            HRESULT hr = UnRegisterTypeLib(*m_registration.libid, m_registration.libMajor,
                                           m_registration.libMinor, LOCALE_NEUTRAL, SYS_WIN64);
            if (FAILED(hr)) return hr;
        }
    }
    return scriptResult;
}

HRESULT CServerModule::RunScript(bool registering) {
    // Resource id 0 means the module has no script, which counts as success.
    if (m_registration.scriptResource == 0) return S_OK;
    CRegistrar registrar;
    registrar.AddVariable(L"MODULE", ModulePath());
    for (size_t i = 0; i < m_registration.scriptGuidCount; ++i) {
        // A GUID in braces takes 38 characters and a null, so 40 is enough.
        wchar_t text[40] = {};
        StringFromGUID2(*m_registration.scriptGuids[i].guid, text, 40);
        registrar.AddVariable(m_registration.scriptGuids[i].name, text);
    }
    HRESULT hr = registrar.LoadResource(Instance(), m_registration.scriptResource);
    if (FAILED(hr)) return hr;
    return registering ? registrar.Register() : registrar.Unregister();
}

HRESULT CServerModule::GetTypeLib(ITypeLib** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!m_typeLib) {
        std::wstring path = ModulePath();
        // REGKIND_NONE loads the library without registering it as a side effect.
        HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &m_typeLib);
        if (FAILED(hr)) return hr;
    }
    *out = m_typeLib;
    // The cache keeps its own reference and the caller receives another one to release.
    m_typeLib->AddRef();
    return S_OK;
}

HRESULT CServerModule::GetTypeInfo(REFGUID guid, ITypeInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    auto found = m_typeInfos.find(guid);
    if (found == m_typeInfos.end()) {
        CInterfacePtr<ITypeLib> typeLib;
        HRESULT hr = GetTypeLib(typeLib.Put());
        if (FAILED(hr)) return hr;
        ITypeInfo* info = nullptr;
        hr = typeLib->GetTypeInfoOfGuid(guid, &info);
        if (FAILED(hr)) return hr;
        // The map takes over the reference in info, which Term releases. Failed lookups are not
        // stored, so they are tried again next time.
        found = m_typeInfos.emplace(guid, info).first;
    }
    *out = found->second;
    (*out)->AddRef();
    return S_OK;
}

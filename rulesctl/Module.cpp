// tarvek.dll: the module of the rules control, its class table and the four COM server exports.
#include "Arithmetic.h"
#include "ClassFactory.h"
#include "Resource.h"
#include "ServerModule.h"

namespace {

const CClassEntry kClasses[] = {
    {&CLSID_Arithmetic, &CreateComObject<CArithmetic>},
};

// Names the registration script (tarvek.registry) uses for the GUIDs.
const CScriptGuid kScriptGuids[] = {
    {L"CLSID", &CLSID_Arithmetic},
    {L"LIBID", &LIBID_TARVEKLib},
};

const CModuleRegistration kRegistration = {IDR_ARITHMETIC,
                                           kScriptGuids,
                                           sizeof(kScriptGuids) / sizeof(kScriptGuids[0]),
                                           &LIBID_TARVEKLib,
                                           1,
                                           2};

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

STDAPI DllRegisterServer() { return g_module.RegisterServer(); }

STDAPI DllUnregisterServer() { return g_module.UnregisterServer(); }

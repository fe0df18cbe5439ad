// The four exports of an in-process COM server, forwarding to the binary's g_module. Linked
// into each DLL as objects (tarvek_com_inproc); the DLL's Module.cpp keeps its DllMain, which
// hands the class table to g_module.Init, and its .def lists these names.
#include "ServerModule.h"

STDAPI DllCanUnloadNow() { return g_module.CanUnloadNow(); }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) {
    return g_module.GetClassObject(clsid, iid, ppv);
}

STDAPI DllRegisterServer() { return g_module.RegisterServer(); }

STDAPI DllUnregisterServer() { return g_module.UnregisterServer(); }

// The COM layer's test server DLL: its class table and DllMain (the exports come from
// tarvek_com_inproc).
#include "ClassFactory.h"
#include "ServerModule.h"
#include "TestControl.h"

namespace {

const CClassEntry kClasses[] = {
    {&CLSID_TestPlainControl, &CreateComObject<CTestPlainControl>},
    {&CLSID_TestWindowedControl, &CreateComObject<CTestWindowedControl>},
    {&CLSID_TestCompositeControl, &CreateComObject<CTestCompositeControl>},
};

const CScriptGuid kScriptGuids[] = {
    {L"PLAIN", &CLSID_TestPlainControl},
    {L"WINDOWED", &CLSID_TestWindowedControl},
    {L"COMPOSITE", &CLSID_TestCompositeControl},
    {L"LIBID", &LIBID_ComTestLib},
};

const CModuleRegistration kRegistration = {102, kScriptGuids, 4, &LIBID_ComTestLib, 1, 0};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    return g_module.DllMain(instance, reason, reserved, kClasses, kRegistration);
}

// How many objects and locks keep the server loaded (the tests' view of the module lock).
extern "C" LONG WINAPI TestServerLockCount() { return g_module.LockCount(); }

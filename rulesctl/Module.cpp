// tarvek.dll: the rules control's class table and DllMain (the four exports come from
// tarvek_com_inproc).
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

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    return g_module.DllMain(instance, reason, reserved, kClasses, kRegistration);
}

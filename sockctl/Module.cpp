// OrvSock.dll: the socket control's class table and DllMain (the four exports come from
// tarvek_com_inproc).
#include "ClassFactory.h"
#include "OrvSocket.h"
#include "Resource.h"
#include "ServerModule.h"

namespace {

const CClassEntry kClasses[] = {
    {&CLSID_OrvSock, &CreateComObject<COrvSocket>},
};

// Names the registration script (OrvSock.registry) uses for the GUIDs.
const CScriptGuid kScriptGuids[] = {
    {L"CLSID", &CLSID_OrvSock},
    {L"LIBID", &LIBID_ORVSOCKLib},
};

const CModuleRegistration kRegistration = {IDR_ORVSOCK,
                                           kScriptGuids,
                                           sizeof(kScriptGuids) / sizeof(kScriptGuids[0]),
                                           &LIBID_ORVSOCKLib,
                                           1,
                                           0};

}  // namespace

// The tests' hook on the connect limit (see CSocketConnection::SetConnectTimeoutForTests); the
// game never calls it. Exported by name only, outside the COM interface.
extern "C" void WINAPI OrvSockTestSetConnectTimeout(UINT milliseconds) {
    CSocketConnection::SetConnectTimeoutForTests(milliseconds);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    return g_module.DllMain(instance, reason, reserved, kClasses, kRegistration);
}

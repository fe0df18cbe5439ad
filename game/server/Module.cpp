// TarvekGame.exe: the local server's class table and registration, and the program's entry.
#include "Guids.h"
#include "Resource.h"
#include "StartGame.h"
#include "VelmotApp.h"

#include "ServerModule.h"

#include <windows.h>

namespace {

const CClassEntry kClasses[] = {
    {&CLSID_StartGame, &CreateComObject<CStartGame>},
};

// Names the registration script (StartGame.registry) uses for the GUIDs.
const CScriptGuid kScriptGuids[] = {
    {L"CLSID", &CLSID_StartGame},
    {L"LIBID", &LIBID_TARVEKGAMELib},
    {L"APPID", &APPID_TarvekGame},
};

const CModuleRegistration kRegistration = {IDR_STARTGAME,
                                           kScriptGuids,
                                           sizeof(kScriptGuids) / sizeof(kScriptGuids[0]),
                                           &LIBID_TARVEKGAMELib,
                                           1,
                                           0};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    g_module.Init(instance, kClasses, kRegistration);
    return theApp.Run(instance, commandLine);
}

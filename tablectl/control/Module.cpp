// Sembra.dll: the table control's class table and DllMain (the four COM exports come from
// tarvek_com_inproc), and the hook through which a test program gives the control its table.
#include "ClassFactory.h"
#include "Resource.h"
#include "ServerModule.h"
#include "TableOperations.h"
#include "TarvekTable.h"

namespace {

const CClassEntry kClasses[] = {
    {&CLSID_TarvekTable, &CreateComObject<CTarvekTable>},
};

// Names the registration script (Sembra.registry) uses for the GUIDs.
const CScriptGuid kScriptGuids[] = {
    {L"CLSID", &CLSID_TarvekTable},
    {L"LIBID", &LIBID_SEMBRALib},
};

const CModuleRegistration kRegistration = {IDR_TARVEKTABLE,
                                           kScriptGuids,
                                           sizeof(kScriptGuids) / sizeof(kScriptGuids[0]),
                                           &LIBID_SEMBRALib,
                                           1,
                                           2};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    return g_module.DllMain(instance, reason, reserved, kClasses, kRegistration);
}

// Test hook: the maker of every table made from now on (null: the module's own). A test program
// in the same process hands in a table that records what the control calls.
extern "C" void WINAPI SembraSetTableMaker(TableMaker maker) { SetTableMaker(maker); }

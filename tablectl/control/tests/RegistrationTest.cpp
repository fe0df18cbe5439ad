// Sembra.dll registers and unregisters with regsvr32 exactly the keys and type library of its
// script, and carries its string, bitmap, version, dialog and sound resources.
#include "ControlRegistrationChecks.h"
#include "SembraTestSupport.h"

#include <gtest/gtest.h>

namespace {

SControlRegistration Sembra() {
    return {ControlPath(),   CLSID_TarvekTable, L"Sembra.TarvekTable",      L"TarvekTable Class",
            LIBID_SEMBRALib, L"SEMBRALib",      L"Sembra 1.2 Type Library", 102,
            "Sembra"};
}

}  // namespace

TEST(Registration, WritesEveryKeyOfTheClassAndItsProgIds) { ExpectControlKeys(Sembra()); }

TEST(Registration, RegistersTypeLibraryVersionOneTwo) { ExpectTypeLibraryOneTwo(Sembra()); }

TEST(Registration, UnregistrationRemovesItAllAndRegistrationRestoresIt) {
    ExpectUnregisteredThenRestored(Sembra());
}

TEST(Resources, NameTheProjectTheBitmapAndTheVersion) { ExpectModuleResources(Sembra()); }

TEST(Resources, CarryTheControlsDialogAndSounds) {
    HMODULE module = LoadLibraryExW(ControlPath().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(104), MAKEINTRESOURCEW(5)), nullptr);
    EXPECT_NE(FindResourceW(module, L"IDW_PING", L"WAVE"), nullptr);
    EXPECT_NE(FindResourceW(module, L"IDW_DEAL", L"WAVE"), nullptr);
    FreeLibrary(module);
}

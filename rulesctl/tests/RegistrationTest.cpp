// tarvek.dll registers and unregisters with regsvr32 exactly the keys and type library of its
// script, and carries its string, bitmap and version resources.
#include "ControlRegistrationChecks.h"
#include "TarvekTestSupport.h"

#include <gtest/gtest.h>

namespace {

SControlRegistration Tarvek() {
    return {ControlPath(),   CLSID_Arithmetic, L"Tarvek.Arithmetic",       L"Arithmetic Class",
            LIBID_TARVEKLib, L"TARVEKLib",     L"tarvek 1.2 Type Library", 101,
            "tarvek"};
}

}  // namespace

TEST(Registration, WritesEveryKeyOfTheClassAndItsProgIds) { ExpectControlKeys(Tarvek()); }

TEST(Registration, RegistersTypeLibraryVersionOneTwo) { ExpectTypeLibraryOneTwo(Tarvek()); }

TEST(Registration, UnregistrationRemovesItAllAndRegistrationRestoresIt) {
    ExpectUnregisteredThenRestored(Tarvek());
    EXPECT_TRUE(CreateArithmetic());
}

TEST(Resources, NameTheProjectTheBitmapAndTheVersion) { ExpectModuleResources(Tarvek()); }

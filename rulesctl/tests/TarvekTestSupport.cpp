// OLE for the test thread and tarvek.dll registered for the whole test program.
#include "TarvekTestSupport.h"

#include <ole2.h>

#include <gtest/gtest.h>

namespace {

// Google Test runs SetUp once before the first test and TearDown after the last, so OLE and the
// registration are in place whenever a test calls CreateArithmetic.
class CRegisteredControl : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        // A fatal failure in a global environment keeps the tests from running, so none meets an
        // unregistered class.
        ASSERT_EQ(RunRegsvr32(false), 0u) << "regsvr32 could not register tarvek.dll";
    }
    void TearDown() override { OleUninitialize(); }
};

// Initialising this variable registers the environment before main runs the tests; Google Test
// owns the object and deletes it.
const auto* const g_environment = testing::AddGlobalTestEnvironment(new CRegisteredControl);

}  // namespace

std::wstring ControlPath() { return TestProgramFolder() + L"tarvek.dll"; }

DWORD RunRegsvr32(bool unregister) { return RunRegsvr32(ControlPath(), unregister); }

CInterfacePtr<IArithmetic> CreateArithmetic() {
    CInterfacePtr<IArithmetic> rules;
    // EXPECT_EQ does not leave the function, so after a failed creation the caller still gets the
    // pointer and has to test it.
    EXPECT_EQ(CoCreateInstance(CLSID_Arithmetic, nullptr, CLSCTX_INPROC_SERVER, IID_IArithmetic,
                               rules.PutVoid()),
              S_OK);
    return rules;
}

card Card(int32_t color, int32_t value) { return card{color, value}; }

// OLE for the test thread, Sembra.dll registered for the whole test program, and the hosted
// control of the tests.
#include "SembraTestSupport.h"

#include <ole2.h>

namespace {

class CRegisteredControl : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        ASSERT_EQ(RunRegsvr32(false), 0u) << "regsvr32 could not register Sembra.dll";
    }
    void TearDown() override { OleUninitialize(); }
};

const auto* const g_environment = testing::AddGlobalTestEnvironment(new CRegisteredControl);

}  // namespace

std::wstring ControlPath() { return TestProgramFolder() + L"Sembra.dll"; }

DWORD RunRegsvr32(bool unregister) { return RunRegsvr32(ControlPath(), unregister); }

void HostedTableTest::SetUp() {
    host = CreateHostWindow();
    ASSERT_NE(host, nullptr);
    MoveWindow(host, 0, 0, 820, 640, FALSE);
    controls = std::make_unique<CControlContainer>(host);
    ASSERT_EQ(controls->CreateControl(CLSID_TarvekTable, kTableControlId, RECT{0, 0, 800, 600}),
              S_OK);
    ASSERT_TRUE(UseRecordingTables());
    ASSERT_EQ(controls->QueryControl(kTableControlId, table), S_OK);
    TableCalls().clear();
}

void HostedTableTest::TearDown() {
    table.Reset();
    controls.reset();
    DestroyWindow(host);
    EXPECT_EQ(LiveRecordingTables(), 0) << "the table goes with the control";
}

void HostedTableTest::MakeTable(const char* folder) {
    ASSERT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder)), S_OK);
    ASSERT_EQ(LiveRecordingTables(), 1);
    TableCalls().clear();
}

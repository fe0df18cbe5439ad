// OLE for the test thread, Sembra.dll registered for the whole test program, and the hosted
// control of the tests.
#include "SembraTestSupport.h"

#include <ole2.h>

#include <string>

namespace {

// GoogleTest runs SetUp once before the first test and TearDown after the last. A fatal failure in
// SetUp keeps the tests from running.
class CRegisteredControl : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        ASSERT_EQ(RunRegsvr32(false), 0u) << "regsvr32 could not register Sembra.dll";
    }
    void TearDown() override { OleUninitialize(); }
};

// The initialiser registers the environment before main runs; GoogleTest owns and deletes the
// object.
const auto* const g_environment = testing::AddGlobalTestEnvironment(new CRegisteredControl);

// Indexed by dispatch id, so the order matters: id 9 is "Expose". Index 0 is a placeholder.
const char* const kEventNames[] = {
    "",         "SendCard",    "RequestSend", "TimeOut", "RequestDeal", "DClick",
    "PreTrick", "NextTrick",   "SaveOneHand", "Expose",  "ExposeError", "Exit",
    "Setup",    "SelectAction"};

// A null address adds nothing, so just the count shows in the event line.
std::string CardsText(short count, LONG_PTR address) {
    std::string text;
    const auto* cards = reinterpret_cast<const card*>(address);
    for (short i = 0; cards && i < count; ++i)
        text += "," + std::to_string(cards[i].m_nColor) + ":" + std::to_string(cards[i].m_nValue);
    return text;
}

// Unlike CardsText, a null array is made visible as ",null".
std::string ExposeText(short count, LONG_PTR address) {
    std::string text = address ? "" : ",null";
    const auto* infos = reinterpret_cast<const exposeinfo*>(address);
    for (short i = 0; infos && i < count; ++i)
        text += "," + std::to_string(infos[i].m_nColor) + ":" + std::to_string(infos[i].m_nExpose);
    return text;
}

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
    // Comes after CreateControl, which loads the DLL whose hook this needs.
    ASSERT_TRUE(UseRecordingTables());
    ASSERT_EQ(controls->QueryControl(kTableControlId, table), S_OK);
    // Drops lines left by an earlier test, such as its "~table".
    TableCalls().clear();
}

void HostedTableTest::TearDown() {
    // The interface is released before the container and its window go, so that no reference of
    // the test keeps the control alive.
    table.Reset();
    controls.reset();
    DestroyWindow(host);
    EXPECT_EQ(LiveRecordingTables(), 0) << "the table goes with the control";
}

void HostedTableTest::MakeTable(const char* folder) {
    ASSERT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder)), S_OK);
    ASSERT_EQ(LiveRecordingTables(), 1);
    // Removes the lines of the initialisation itself, so a test sees just the calls it causes.
    TableCalls().clear();
}

std::string EventText(DISPID dispid, const CEventArgs& args) {
    // An id outside the name list is still reported, for example "event 14()".
    const bool named = dispid >= 0 && dispid < DISPID(sizeof kEventNames / sizeof kEventNames[0]);
    std::string text = named ? kEventNames[dispid] : "event " + std::to_string(dispid);
    text += "(";
    switch (dispid) {
        // Two cards give "SendCard(2,3:12,2:14)".
        case DISPID_TABLE_SENDCARD:
        case DISPID_TABLE_REQUESTSEND:
            text += std::to_string(args.Short(0)) + CardsText(args.Short(0), args.Pointer(1));
            break;
        case DISPID_TABLE_EXPOSE:
            text += std::to_string(args.Short(0)) + ExposeText(args.Short(0), args.Pointer(1));
            break;
        case DISPID_TABLE_TIMEOUT:
            text += std::to_string(args.Short(0));
            break;
        default:
            break;
    }
    return text + ")";
}

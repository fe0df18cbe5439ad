// Shared set-up of the table control's tests: OLE, Sembra.dll registered with regsvr32 in the
// test prefix, and the control hosted in a window with a recording table behind it.
#pragma once

#include "ControlContainer.h"
#include "InterfacePtr.h"
#include "RecordingTable.h"
#include "TestSupport.h"
#include "sembra.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Sembra.dll beside the test program.
std::wstring ControlPath();
// Runs regsvr32 (/s, with /u when unregistering) on Sembra.dll; gives its exit code.
DWORD RunRegsvr32(bool unregister);

// One event as a line, "Name(args)": the cards of SendCard and RequestSend as colour:value and the
// entries of Expose (",null" for no array), read during the event as a host must.
std::string EventText(DISPID dispid, const CEventArgs& args);

// The control id the game gives the table control.
constexpr UINT kTableControlId = 32770;

// The control hosted in a host window (as the game hosts it), its recording table maker set
// and the calls log empty.
class HostedTableTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // InitTable_Avact(4, 1, 1, folder) and the log cleared after it.
    void MakeTable(const char* folder = "C:\\game");

    HWND host = nullptr;
    std::unique_ptr<CControlContainer> controls;
    CInterfacePtr<ITarvekTable> table;
};

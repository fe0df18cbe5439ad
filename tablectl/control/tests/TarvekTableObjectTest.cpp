// The table control as a COM object: made by class id and ProgIDs, its interfaces, aggregation
// refused, dispatch ids and vtable order from the type library, the stock properties, the
// table it makes, and its DLL unloaded and loaded again.
#include "SembraTestSupport.h"
#include "WinTesting.h"

#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

namespace {

// The vtable half of a dual interface's type information: its own methods' names and ids.
void VtableMembers(REFIID iid, std::vector<std::wstring>& names, std::vector<MEMBERID>& ids,
                   std::vector<SHORT>& slots) {
    CInterfacePtr<ITypeLib> library;
    // ASSERT_EQ leaves only this helper, not the test that called it. After a failure here the
    // lists stay empty, and the callers' size checks stop them before they index anything.
    ASSERT_EQ(LoadRegTypeLib(LIBID_SEMBRALib, 1, 2, LOCALE_NEUTRAL, library.Put()), S_OK);
    CInterfacePtr<ITypeInfo> info, vtable;
    ASSERT_EQ(library->GetTypeInfoOfGuid(iid, info.Put()), S_OK);
    HREFTYPE href = 0;
    // For a dual interface the library hands out the dispatch view first; index -1 leads to its
    // vtable twin. That one lists only the interface's own methods, without those inherited from
    // the base, so the counts and positions can be checked exactly.
    ASSERT_EQ(info->GetRefTypeOfImplType(-1, &href), S_OK);
    ASSERT_EQ(info->GetRefTypeInfo(href, vtable.Put()), S_OK);
    TYPEATTR* attributes = nullptr;
    vtable->GetTypeAttr(&attributes);
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        vtable->GetFuncDesc(i, &function);
        BSTR name = nullptr;
        UINT count = 0;
        // Asks for one name, the member's own, and so leaves out the parameter names. The
        // accessors of a property all give the property's name.
        vtable->GetNames(function->memid, &name, 1, &count);
        names.push_back(name);
        ids.push_back(function->memid);
        // oVft is an offset in bytes. Dividing by the pointer size gives the slot: offset 56 with
        // 8-byte pointers is slot 7, as is 28 with 4-byte ones.
        slots.push_back(function->oVft / static_cast<SHORT>(sizeof(void*)));
        SysFreeString(name);
        // Each description belongs to the type information and has to go back to it, as does the
        // TYPEATTR after the loop. The name is a separate string that the caller frees, which is
        // done once it has been copied into names.
        vtable->ReleaseFuncDesc(function);
    }
    vtable->ReleaseTypeAttr(attributes);
}

}  // namespace

TEST(TableObject, IsMadeByClassIdAndBothProgIdsAndRefusesAggregation) {
    // The name without a version and the versioned one must lead to the same class, so hosts
    // written with either get this control.
    for (const wchar_t* progId : {L"Sembra.TarvekTable", L"Sembra.TarvekTable.1"}) {
        CLSID clsid;
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_TarvekTable));
    }
    CInterfacePtr<ITarvekTable> table;
    ASSERT_EQ(CoCreateInstance(CLSID_TarvekTable, nullptr, CLSCTX_INPROC_SERVER, IID_ITarvekTable,
                               table.PutVoid()),
              S_OK);
    CInterfacePtr<ICommTable> common;
    ASSERT_EQ(table.As(common), S_OK);
    // Equal pointers mean ITarvekTable extends ICommTable in a single vtable. The slot numbers
    // checked in the type library test below depend on that layout.
    EXPECT_EQ(static_cast<void*>(common.Get()), static_cast<void*>(table.Get()));
    for (REFIID iid :
         {IID_IDispatch, IID_IOleObject, IID_IOleInPlaceObject, IID_IOleInPlaceActiveObject,
          IID_IOleControl, IID_IViewObject2, IID_IPersistStreamInit, IID_IPersistStorage,
          IID_IConnectionPointContainer, IID_IProvideClassInfo2, IID_ISupportErrorInfo}) {
        CInterfacePtr<IUnknown> found;
        EXPECT_EQ(table.As(iid, found.PutVoid()), S_OK) << testing::PrintToString(GuidText(iid));
    }
    CInterfacePtr<IProvideClassInfo2> classInfo;
    ASSERT_EQ(table.As(classInfo), S_OK);
    GUID source = {};
    // A host that asks for the default event interface, as script hosts do, must be led to the
    // same one that the connection point below accepts.
    ASSERT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), S_OK);
    EXPECT_TRUE(IsEqualGUID(source, DIID__ITarvekTableEvents));
    CInterfacePtr<IConnectionPointContainer> points;
    ASSERT_EQ(table.As(points), S_OK);
    for (REFIID iid : {DIID__ITarvekTableEvents, IID_IPropertyNotifySink}) {
        CInterfacePtr<IConnectionPoint> point;
        EXPECT_EQ(points->FindConnectionPoint(iid, point.Put()), S_OK);
    }

    // Any object can stand in as the outer one, so the table itself is used. The call asks for
    // IID_IUnknown because COM allows no other interface when aggregating; with another one the
    // failure could have a different cause.
    CInterfacePtr<IUnknown> outer, inner;
    ASSERT_EQ(table.As(outer), S_OK);
    EXPECT_EQ(CoCreateInstance(CLSID_TarvekTable, outer.Get(), CLSCTX_INPROC_SERVER, IID_IUnknown,
                               inner.PutVoid()),
              CLASS_E_NOAGGREGATION);
}

// Callers bound early use the vtable slot and late-bound ones the dispatch id, so moving,
// inserting or renumbering a method breaks hosts that are already built. IUnknown and IDispatch
// fill slots 0 to 6, so the method with id 1 sits at slot 7.
TEST(TableTypeLibrary, KeepsEveryDispatchIdAtSlotSixPlusItsIdAndTheEventsInOrder) {
    std::vector<std::wstring> names;
    std::vector<MEMBERID> ids;
    std::vector<SHORT> slots;
    VtableMembers(IID_ICommTable, names, ids, slots);
    // Fatal, because the loop below indexes kCommon by the number of names; 0x29 is its 41
    // entries.
    ASSERT_EQ(names.size(), 0x29u);
    const wchar_t* const kCommon[] = {L"InitPoke",
                                      L"InitTable",
                                      L"AddPersonInOtherDesk",
                                      L"Update",
                                      L"SetTimerOut",
                                      L"StartChoice",
                                      L"ShowButtons",
                                      L"HideButtons",
                                      L"StartGame",
                                      L"HideStartButton",
                                      L"ClearAllSend",
                                      L"SetTrickNo",
                                      L"SetAdvUrl",
                                      L"SetPokeSeparater",
                                      L"HideStartSign",
                                      L"AddCardsToMyHandWithSort",
                                      L"SetRecvCards",
                                      L"StartOneTrick",
                                      L"AddCardsToMyHandWithoutSort",
                                      L"DeleteAllFromMyHand",
                                      L"EnableSend",
                                      L"DeleteAllFromSend",
                                      L"StartDeal",
                                      L"SetPersonLocation",
                                      L"Setup",
                                      L"SetBkColor",
                                      L"SetMyCardBitmap",
                                      L"SetCardBitmap",
                                      L"SetUpPass",
                                      L"SetDlgTimeOut",
                                      L"SetDlgString",
                                      L"StartOneHand",
                                      L"ResetTable",
                                      L"ShowControlButtons",
                                      L"SetTrump",
                                      L"SetReviewStyle",
                                      L"SetLeftCards",
                                      L"SetBkBitmap",
                                      L"AddCardsToMyHandWithSort_InDeal",
                                      L"SetSubType",
                                      L"ResetSound"};
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], kCommon[i]) << i;
        // Ids count from 1 while the index counts from 0: Update at index 3 has id 4 and slot 10,
        // and ResetSound at index 40 has id 41 and slot 47.
        EXPECT_EQ(ids[i], static_cast<MEMBERID>(i + 1)) << testing::PrintToString(names[i]);
        EXPECT_EQ(slots[i], static_cast<SHORT>(6 + ids[i])) << testing::PrintToString(names[i]);
    }

    // VtableMembers appends to its lists, so the first interface's entries have to go before the
    // second is read.
    names.clear();
    ids.clear();
    slots.clear();
    VtableMembers(IID_ITarvekTable, names, ids, slots);
    // A property is listed once for each accessor. The colours have two, and Picture has a third
    // because an object can also be assigned by reference. Those seven entries come before the
    // control's own methods.
    const std::vector<std::wstring> kOwn = {L"BackColor",
                                            L"BackColor",
                                            L"ForeColor",
                                            L"ForeColor",
                                            L"Picture",
                                            L"Picture",
                                            L"Picture",
                                            L"StartExpose",
                                            L"SetAutoSend",
                                            L"SetScoreInfo",
                                            L"ShowScoreInfo",
                                            L"SetJiaoBitmap",
                                            L"SetType",
                                            L"SetExposeCard",
                                            L"SetCryBitmap",
                                            L"SetPigLoc",
                                            L"SetControlButtonVisible",
                                            L"SetListBitmap",
                                            L"PreTrick",
                                            L"NextTrick",
                                            L"SetAvactItem",
                                            L"InitTable_Avact",
                                            L"PlayFlash",
                                            L"GetHandNum"};
    EXPECT_EQ(names, kOwn);
    // Stock properties use the ids OLE reserves for them, so they stay out of the running numbers
    // that the loop below checks.
    const std::vector<MEMBERID> kStock = {DISPID_BACKCOLOR, DISPID_BACKCOLOR, DISPID_FORECOLOR,
                                          DISPID_FORECOLOR, DISPID_PICTURE,   DISPID_PICTURE,
                                          DISPID_PICTURE};
    // Fatal, since the next line takes the first seven ids and the loop compares against names by
    // position.
    ASSERT_EQ(ids.size(), kOwn.size());
    EXPECT_EQ(std::vector<MEMBERID>(ids.begin(), ids.begin() + 7), kStock);
    // ICommTable ends at slot 6 + 0x29; ITarvekTable goes on from the next slot.
    for (size_t i = 7; i < ids.size(); ++i) {
        // StartExpose at index 7 has id 0x32 and slot 55; GetHandNum, the last at index 23, has id
        // 0x42 and slot 71. The seven accessors take up slots but no numbers in this run, hence
        // the subtraction for the ids only.
        EXPECT_EQ(ids[i], static_cast<MEMBERID>(0x32 + i - 7)) << testing::PrintToString(names[i]);
        EXPECT_EQ(slots[i], static_cast<SHORT>(7 + 0x29 + i)) << testing::PrintToString(names[i]);
    }

    CInterfacePtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(LIBID_SEMBRALib, 1, 2, LOCALE_NEUTRAL, library.Put()), S_OK);
    CInterfacePtr<ITypeInfo> events;
    ASSERT_EQ(library->GetTypeInfoOfGuid(DIID__ITarvekTableEvents, events.Put()), S_OK);
    const wchar_t* const kEvents[] = {L"SendCard",    L"RequestSend", L"TimeOut",   L"RequestDeal",
                                      L"DClick",      L"PreTrick",    L"NextTrick", L"SaveOneHand",
                                      L"Expose",      L"ExposeError", L"Exit",      L"Setup",
                                      L"SelectAction"};
    // The event ids run from 1 without a gap, so id - 1 indexes kEvents. A sink tells the events
    // apart by these numbers alone.
    for (MEMBERID id = 1; id <= 13; ++id) {
        BSTR name = nullptr;
        UINT count = 0;
        ASSERT_EQ(events->GetNames(id, &name, 1, &count), S_OK) << id;
        EXPECT_STREQ(name, kEvents[id - 1]);
        SysFreeString(name);
    }
    // The card record is in the library.
    CInterfacePtr<ITypeInfo> record;
    MEMBERID found = 0;
    // Goes in as the most matches wanted and comes back as the number found. FindName can succeed
    // with none found, so the check on wanted below is the one that proves the record exists.
    USHORT wanted = 1;
    // A writable array and not a literal, because FindName takes a non-const buffer and may change
    // the name's letter case in it.
    wchar_t cardName[] = L"card";
    ASSERT_EQ(library->FindName(cardName, 0, record.Put(), &found, &wanted), S_OK);
    EXPECT_EQ(wanted, 1);
}

using TableObjectTest = HostedTableTest;

TEST_F(TableObjectTest, StoresItsStockPropertiesForTheHost) {
    ASSERT_EQ(table->put_BackColor(0x123456), S_OK);
    ASSERT_EQ(table->put_ForeColor(0x654321), S_OK);
    OLE_COLOR back = 0, fore = 0;
    ASSERT_EQ(table->get_BackColor(&back), S_OK);
    ASSERT_EQ(table->get_ForeColor(&fore), S_OK);
    EXPECT_EQ(back, 0x123456u);
    EXPECT_EQ(fore, 0x654321u);
    // Starts as a pointer that is not null, so the null checked below can only have been written
    // by get_Picture.
    IPictureDisp* picture = reinterpret_cast<IPictureDisp*>(1);
    ASSERT_EQ(table->get_Picture(&picture), S_OK);
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(TableCalls(), std::vector<std::string>{}) << "the table does not use them";
}

TEST_F(TableObjectTest, InitTableAvactMakesTheTableOverItsDialogWithTheTenImages) {
    // Set before there is a table, so the control has to keep the colour itself. It reaches each
    // new table as SetBackColor(255), the second one included.
    ASSERT_EQ(table->SetBkColor(0xff), S_OK);
    const char folder[] = "C:\\game";
    // Has to exist before InitTable_Avact runs, because it collects the debug output the call
    // writes.
    CDebugOutputRecorder output;
    ASSERT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder)), S_OK);
    // The order counts as well as the contents: folder and colour are set before the buttons and
    // the score list are made, and the ten images come last.
    std::vector<std::string> expected = {
        "new table(window)",           "SetImageFolder(\"C:\\game\")",
        "SetBackColor(255)",           "CreateButtons(module)",
        "CreateScoreList(1,1,window)", "ShowStartButton(0)",
        "InitLocation(4,1,1)",         "SetScoreListImageFolder(\"C:\\game\\image\")"};
    const char* const kFiles[] = {
        "center.png", "board_left.png", "board_right.png", "board.png", "diamond_a.png",
        "club_a.png", "heart_a.png",    "spade_a.png",     "clock.png", "hand.png"};
    // The index is the image's number and also picks its file, so reordering kFiles would tie
    // images to the wrong numbers.
    for (int i = 0; i < 10; ++i)
        expected.push_back("LoadImage(" + std::to_string(i) + ",\"C:\\game\\image\\" + kFiles[i] +
                           "\")");
    EXPECT_EQ(TableCalls(), expected);
    const std::string text = output.Text();
    const size_t begin = text.find("InitTable_Avact begin");
    const size_t located = text.find("InitLocation(4) ok");
    const size_t end = text.find("InitTable_Avact end");
    // npos is the largest value, so a missing first or second text already fails the comparisons.
    // Only a missing end text would pass them, and it gets its own check.
    EXPECT_TRUE(begin < located && located < end && end != std::string::npos) << text;

    // A second one deletes the old table first; InitTable makes one without images.
    TableCalls().clear();
    // Adds no call to the table's log. Its 3 appears later as the second argument of
    // CreateScoreList, where the first table had 1.
    ASSERT_EQ(table->SetSubType(3), S_OK);
    // No table call is running here, so the old table is destroyed before the new one is made.
    // That differs from a table remade inside its own event, which has to wait.
    ASSERT_EQ(table->InitTable(2, 0, 1), S_OK);
    EXPECT_EQ(TableCalls(),
              (std::vector<std::string>{"~table", "new table(window)", "SetBackColor(255)",
                                        "CreateButtons(module)", "HideButtons()",
                                        "HideExposeButtons()", "CreateScoreList(1,3,window)",
                                        "ShowStartButton(0)", "InitLocation(2,0,1)"}));
    EXPECT_EQ(LiveRecordingTables(), 1);
    // Two seats now: seat 2 is outside.
    TableCalls().clear();
    // With two seats the valid ones are 0 and 1. Seat 2 still gets S_OK, but the call stops in the
    // control and never reaches the table.
    ASSERT_EQ(table->Update(2), S_OK);
    EXPECT_EQ(TableCalls(), std::vector<std::string>{});
}

TEST_F(TableObjectTest, BadSeatCountsAndFoldersMakeNoTableOrLoadNoImage) {
    // One value at zero, one below and one just above the four seats used elsewhere. The methods
    // return S_OK even so, so only the empty log and the table count show the refusal.
    for (short seats : {0, -1, 5}) {
        ASSERT_EQ(table->InitTable_Avact(seats, 1, 1, 0), S_OK);
        ASSERT_EQ(table->InitTable(seats, 1, 1), S_OK);
    }
    EXPECT_EQ(TableCalls(), std::vector<std::string>{});
    EXPECT_EQ(LiveRecordingTables(), 0);

    // A folder too long for a path: the table is made, no image is loaded.
    const std::string longFolder(MAX_PATH - 8, 'a');
    ASSERT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(longFolder.c_str())),
              S_OK);
    for (const std::string& call : TableCalls())
        EXPECT_EQ(call.find("LoadImage"), std::string::npos) << call;
    // A folder without a terminator within a path's length reads as none.
    TableCalls().clear();
    // Exactly 260 characters with no zero among them. The search for the terminator must stop at
    // that length, since reading on would leave the vector. The folder then counts as empty, but
    // the table is still made.
    std::vector<char> unterminated(MAX_PATH, 'b');
    ASSERT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(unterminated.data())),
              S_OK);
    EXPECT_NE(std::find(TableCalls().begin(), TableCalls().end(), "SetImageFolder(\"\")"),
              TableCalls().end());
    for (const std::string& call : TableCalls())
        EXPECT_EQ(call.find("LoadImage"), std::string::npos) << call;
}

TEST_F(TableObjectTest, GetHandNumCountsTheCardsAdded) {
    MakeTable();
    card hand[13];
    // Thirteen different cards: the first member cycles through 0 to 3 while the second runs from
    // 2 to 14.
    for (int i = 0; i < 13; ++i) hand[i] = card{i % 4, 2 + i};
    ASSERT_EQ(table->AddCardsToMyHandWithSort(13, hand), S_OK);
    short count = 0;
    ASSERT_EQ(table->GetHandNum(&count), S_OK);
    EXPECT_EQ(count, 13);
    // A null result pointer is accepted and the call still reports success.
    EXPECT_EQ(table->GetHandNum(nullptr), S_OK);
}

// The second round shows that the DLL works after a real unload and reload, which one round could
// not.
TEST(TableModule, UnloadsWhenReleasedAndMakesTheControlAgain) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        HWND host = CreateHostWindow();
        {
            // Lives in an inner scope so that the table pointer, declared later, is released first
            // and the container after it, both before the host window is destroyed and the unload
            // is tried.
            CControlContainer controls(host);
            ASSERT_EQ(controls.CreateControl(L"Sembra.TarvekTable", kTableControlId,
                                             RECT{0, 0, 400, 300}),
                      S_OK);
            // Repeated in each round once the control exists, because a DLL that is loaded anew
            // starts with fresh globals and keeps nothing from the round before.
            ASSERT_TRUE(UseRecordingTables());
            CInterfacePtr<ITarvekTable> table;
            ASSERT_EQ(controls.QueryControl(kTableControlId, table), S_OK);
            const char folder[] = "C:\\game";
            ASSERT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder)), S_OK);
            EXPECT_EQ(LiveRecordingTables(), 1);
        }
        DestroyWindow(host);
        EXPECT_EQ(LiveRecordingTables(), 0);
        // COM asks each loaded server whether it can go and frees those that agree. One leaked
        // reference to any of the control's objects would keep the DLL in memory and fail the next
        // check.
        CoFreeUnusedLibraries();
        // GetModuleHandleW adds no reference, so looking for the module does not itself keep it
        // loaded.
        EXPECT_EQ(GetModuleHandleW(L"Sembra.dll"), nullptr) << "unloaded when nothing holds it";
    }
}

// The room controls stand-in under Wine: registration and its refusal, each method at its
// position through the game's adapters (the stand-in's call log), and the events by dispatch id.
#include "ControlContainer.h"
#include "EventRouter.h"
#include "RoomIds.h"
#include "TableRoomHost.h"
#include "TestSupport.h"

#include "Card.h"
#include "ChatActionLine.h"
#include "ChatMessageHeader.h"
#include "GameChatImp.h"
#include "LobbyPersons.h"
#include "LobbySettings.h"
#include "PersonRecord.h"
#include "PigShowBoardImp.h"
#include "RoomTexts.h"
#include "TablePersonListImp.h"
#include "WidgetMessages.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The same path serves to register and unregister, as the DLL compares its own file name with the
// registered one.
std::wstring Dll() { return TestProgramFolder() + L"roomcontrols.dll"; }

const wchar_t* const kProgIds[] = {L"Gamechat.GChat", L"ShowBoard.Board",
                                   L"CPersonList.KvPersonList"};

// The stand-in's call log of one hosted control (dispatch id of its CallLog).
std::string CallLog(CControlContainer& controls, UINT id, DISPID logId) {
    // The two marker texts below cannot match a real log, so a failed comparison shows whether the
    // control was missing or the call itself failed.
    CInterfacePtr<IDispatch> dispatch;
    if (FAILED(controls.QueryControl(id, IID_IDispatch, dispatch.PutVoid()))) return "<none>";
    DISPPARAMS none = {};
    VARIANT result;
    VariantInit(&result);
    // CallLog hands its text back through an out parameter, which arrives as the BSTR in result.
    // Its dispatch id differs by interface: 40 for the chat, 39 for the board, 31 for the list.
    if (FAILED(dispatch->Invoke(logId, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr,
                                nullptr)))
        return "<failed>";
    std::string text;
    // Keeps the low seven bits of each character, which is exact for the ASCII arguments these
    // tests use. A null BSTR gives an empty text.
    for (const wchar_t* p = result.bstrVal; p && *p; ++p) text += static_cast<char>(*p & 0x7F);
    // Frees the BSTR, so it has to come after the copy.
    VariantClear(&result);
    return text;
}

class RoomControlsTest : public ::testing::Test {
protected:
    // The order matters: COM must be up and the classes registered before a control can be
    // created, and the container and the room are built on the host window.
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_EQ(RunRegsvr32(Dll(), false), 0u);
        m_host = CreateHostWindow();
        m_controls = std::make_unique<CControlContainer>(m_host);
        m_room = std::make_unique<CTableRoomHost>(m_host, *m_controls);
    }
    // Undoes SetUp backwards: the room uses the container and the container uses the window, and
    // the controls must be released before OLE is shut down.
    void TearDown() override {
        m_room.reset();
        m_controls.reset();
        DestroyWindow(m_host);
        // The exit code is ignored because several tests have already unregistered the DLL by now.
        RunRegsvr32(Dll(), true);
        OleUninitialize();
    }
    HWND m_host = nullptr;
    std::unique_ptr<CControlContainer> m_controls;
    std::unique_ptr<CTableRoomHost> m_room;
};

// Checks both directions: the ProgIDs and the library resolve after SetUp's registration, and
// after unregistering they are gone and each creation gives null instead of a control.
TEST_F(RoomControlsTest, RegistersTheThreeProgIdsAndTheTypeLibraryOfVersion11) {
    for (const wchar_t* progId : kProgIds) {
        CLSID clsid = {};
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
    }
    EXPECT_TRUE(m_room->IsBoardTypeLibraryRegistered());
    // The second argument true unregisters, false registers.
    ASSERT_EQ(RunRegsvr32(Dll(), true), 0u);
    EXPECT_FALSE(m_room->IsBoardTypeLibraryRegistered());
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, L"ShowBoard.Board"));
    EXPECT_EQ(m_room->CreateBoardControl(), nullptr);
    EXPECT_EQ(m_room->CreateChatControl(), nullptr);
    EXPECT_EQ(m_room->CreatePersonListControl(), nullptr);
}

// One class id held by another file is enough to stop the whole registration: the chat's ProgID
// must be absent as well, not just the entry in conflict.
TEST_F(RoomControlsTest, NeverRegistersOverAnotherFilesClassId) {
    ASSERT_EQ(RunRegsvr32(Dll(), true), 0u);
    const std::wstring server = L"CLSID\\{B58FDAA2-8E8B-49F0-8577-98CA71C19131}\\InprocServer32";
    const wchar_t other[] = L"C:\\other\\list.dll";
    // RegSetValueW writes the default value and creates the missing keys on the way, so this one
    // call plants a complete foreign server entry.
    ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, server.c_str(), REG_SZ, other, sizeof other), 0);
    // The exit code is not checked; what counts is that the registry is unchanged afterwards.
    RunRegsvr32(Dll(), false);
    EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, server), other);
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, L"Gamechat.GChat"));
    RunRegsvr32(Dll(), true);  // not ours: left alone
    EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, server), other);
    // The DLL leaves this key alone when it unregisters, so TearDown would not remove it and later
    // registrations would be refused.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"CLSID\\{B58FDAA2-8E8B-49F0-8577-98CA71C19131}");
}

// Without the stand-in registered, each pane's Create shows its box and gives 0; no control is
// left in the container.
TEST_F(RoomControlsTest, MissingControlsGiveTheirBoxesAndCreateGivesZero) {
    // SetUp registers for each test, so the missing state has to be made here.
    ASSERT_EQ(RunRegsvr32(Dll(), true), 0u);
    std::vector<std::string> boxes;
    // Each text is copied into boxes, in the order the panes report their failures.
    m_room->SetMessageBoxHook([&](const char* text) { boxes.push_back(text); });
    CLobbySettings app;
    CLobbyPersons persons(app);
    CGameChatImp chat(persons);
    CTablePersonListImp list(persons, nullptr);
    CPigShowBoardImp board(persons);
    EXPECT_EQ(chat.Create(*m_room), 0);
    EXPECT_EQ(list.Create(*m_room), 0);
    EXPECT_EQ(board.Create(*m_room), 0);
    // Follows the order of the Create calls above: chat, list, board. A box too many or too few
    // fails the comparison too.
    const std::vector<std::string> expected = {kTextChatCreateFailed, kTextPersonListCreateFailed,
                                               kTextBadComponentVersion};
    EXPECT_EQ(boxes, expected);
    for (UINT id : {kChatControlId, kPersonListControlId, kScoreBoardControlId})
        EXPECT_FALSE(m_controls->HasControl(id)) << id;
    // Calls on the panes without controls change nothing and do not fail.
    chat.RegisterSkin();
    chat.Move(0, 0, 10, 10);
    EXPECT_TRUE(m_room->GetChatElement().GetWindows().IsEmpty());
}

// A window procedure cannot carry captured state, so the count and the procedure it replaces are
// globals.
int g_skinMessages = 0;
WNDPROC g_hostProcedure = nullptr;
LRESULT CALLBACK CountSkinMessages(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_SKIN_CHANGED) ++g_skinMessages;
    // Every message, counted or not, goes on to the original procedure, so the host window behaves
    // as before.
    return CallWindowProcA(g_hostProcedure, window, message, w, l);
}

// The chat pane registers with its skin element once and leaves it when destroyed: a skin change
// after that tells nobody.
TEST_F(RoomControlsTest, NoSkinMessageReachesADestroyedPane) {
    // The counter outlives a single test, so it starts from zero here.
    g_skinMessages = 0;
    // Puts the counting procedure in front of the host's own; the returned value is the old
    // procedure, needed for forwarding and for the restore at the end.
    g_hostProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountSkinMessages)));
    CChatShowElements& element = m_room->GetChatElement();
    CLobbySettings app;
    CLobbyPersons persons(app);
    auto chat = std::make_unique<CGameChatImp>(persons);
    ASSERT_EQ(chat->Create(*m_room), 1);
    chat->RegisterSkin();
    // The repeated call is the point: the element must still hold one window, and the refresh
    // below must give one message rather than two.
    chat->RegisterSkin();
    ASSERT_EQ(element.GetWindows().Size(), 1u);
    element.Refresh();
    EXPECT_EQ(g_skinMessages, 1);
    // The handle is fetched while the pane lives, so that its window can be checked once the pane
    // is gone.
    const HWND control = m_controls->ControlWindow(kChatControlId);
    ASSERT_NE(control, nullptr);
    chat.reset();
    EXPECT_FALSE(IsWindow(control));
    EXPECT_TRUE(element.GetWindows().IsEmpty());
    // With no window left in the element this refresh sends nothing, so the count stays at the 1
    // reached before.
    element.Refresh();
    EXPECT_EQ(g_skinMessages, 1);
    // Put back before TearDown destroys the window.
    SetWindowLongPtrA(m_host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_hostProcedure));
}

TEST_F(RoomControlsTest, ChatMethodsArriveAtTheirPositions) {
    auto chat = m_room->CreateChatControl();
    ASSERT_NE(chat, nullptr);
    CChatTextStyle style = {};
    // The value is ten times the method number, so a call landing at the wrong position shows at
    // once: method 7 must log "7 70". The numbers are out of order on purpose of the log, which
    // follows the calls and not the positions.
    for (int method : {7, 9, 21, 13, 14, 15, 16, 20, 29, 33, 34})
        EXPECT_TRUE(chat->SetSkinValue(method, method * 10));
    EXPECT_FALSE(chat->SetSkinValue(8, 1));  // not a skin method: refused by the adapter
    EXPECT_TRUE(chat->AddLine(style, 1, "line"));
    EXPECT_TRUE(chat->SetChatColour(255));
    EXPECT_TRUE(chat->ShowAdvertLine(style, "http://x", "advert"));
    // A null address must still reach the control, which logs it as "(none)".
    EXPECT_TRUE(chat->ShowAdvertLine(style, nullptr, "plain"));
    EXPECT_TRUE(chat->SetChatTarget("nick"));
    // The log puts a space after the position even without arguments, hence "27 " with a trailing
    // blank in the expected text.
    EXPECT_TRUE(chat->CallWithoutArguments(27));
    EXPECT_TRUE(chat->CallWithoutArguments(30));
    CChatActionLine line;
    std::strcpy(line.m_szText, "ab magic cd");
    // The marks enclose the word "magic": it starts at index 3 and the space after it is at index
    // 8.
    line.m_nFirstMark = 3;
    line.m_nSecondMark = 8;
    EXPECT_TRUE(chat->ShowPreparedLine(line));
    // The refused method 8 has no line here, which shows that the call never got to the control.
    EXPECT_EQ(CallLog(*m_controls, kChatControlId, 40),
              "7 70\n9 90\n21 210\n13 130\n14 140\n15 150\n16 160\n20 200\n29 290\n33 330\n"
              "34 340\n11 1 line\n17 255\n19 http://x advert\n19 (none) plain\n22 nick\n27 \n"
              "30 \n39 0 3 8 ab magic cd\n");
}

TEST_F(RoomControlsTest, BoardAndListMethodsArriveAtTheirPositions) {
    auto board = m_room->CreateBoardControl();
    ASSERT_NE(board, nullptr);
    const card cards[2] = {{2, 12}, {3, 14}};
    EXPECT_TRUE(board->CreateTextItem(139, 0));
    // The test passes two values but the expected line is "17 150 300 10 2"; the 10 and the 2 are
    // added on the way to the control.
    EXPECT_TRUE(board->CreateCardItem(150, 300));
    EXPECT_TRUE(board->CreateRow(300));
    EXPECT_TRUE(board->SetBoardColour(5, 0));
    EXPECT_TRUE(board->SetSkinModule(0));
    // The length wins over the terminator: 4 of the 6 characters arrive, logged as "abcd".
    EXPECT_TRUE(board->ShowText(0, 450, 4, "abcdef"));
    EXPECT_TRUE(board->SetCardBitmaps(25, 0, 0));
    EXPECT_TRUE(board->SetCardBitmaps(38, 0, 0));
    EXPECT_TRUE(board->SetDisplayValue(20));
    EXPECT_TRUE(board->Call30());
    EXPECT_TRUE(board->ShowCards(150, 300, 2, cards));
    // The failed call leaves no line, so the expected log has a single entry for position 31.
    EXPECT_FALSE(board->ShowCards(150, 300, 99, cards));  // bad count: the control's failure
    EXPECT_TRUE(board->ClearCards(150, 300));
    EXPECT_TRUE(board->Call33(1, 2));
    EXPECT_TRUE(board->Call34(1, 2, 3, 4));
    EXPECT_EQ(CallLog(*m_controls, kScoreBoardControlId, 39),
              "14 139 0\n17 150 300 10 2\n18 300\n20 5 0\n21 0 0\n22 0 450 4 abcd\n25 0 0\n"
              "38 0 0\n26 20\n30 \n31 150 300 2 0\n32 150 300\n33 1 2\n34 1 2 3 4\n");

    auto list = m_room->CreatePersonListControl();
    ASSERT_NE(list, nullptr);
    CPersonRecord person;
    std::strcpy(person.username, "u1");
    EXPECT_TRUE(list->SetImageLists(0, 0));
    EXPECT_TRUE(list->AddPerson(&person));
    // One adapter call covers seven methods; sending the method number as the value makes each
    // line read "9 9", "10 10" and so on.
    for (int method : {9, 10, 11, 12, 13, 14, 15}) EXPECT_TRUE(list->SetValue(method, method));
    EXPECT_TRUE(list->Refresh());
    EXPECT_TRUE(list->Call17(3));
    CMakeFriendAndDislike command;
    EXPECT_TRUE(list->AddCommand(&command));
    EXPECT_TRUE(list->SelectPerson(&person));
    EXPECT_TRUE(list->SetSkinModule(0));
    EXPECT_TRUE(list->AddColumn(CPersonColumn{"name", 0}));
    EXPECT_TRUE(list->BeginColumns());
    EXPECT_TRUE(list->Call26());
    EXPECT_TRUE(list->SetListBitmap(0));
    EXPECT_TRUE(list->SetDoubleTable(1, 8));
    EXPECT_TRUE(list->SetUp(5));
    // Comes last because the control holds the address of a local record, which must be out of the
    // list before the record goes.
    EXPECT_TRUE(list->RemovePerson(&person));
    // Null is turned down before logging, so the expected text ends with the "23 1" of the
    // removal.
    EXPECT_FALSE(list->AddPerson(nullptr));
    EXPECT_EQ(CallLog(*m_controls, kPersonListControlId, 31),
              "7 0 0\n8 u1\n9 9\n10 10\n11 11\n12 12\n13 13\n14 14\n15 15\n16 \n17 3\n18 1\n"
              "21 u1\n22 0 0\n24 0 name\n25 \n26 \n28 0\n29 1 8\n30 5\n23 1\n");
}

TEST_F(RoomControlsTest, EventsFireByDispatchId) {
    auto list = m_room->CreatePersonListControl();
    auto chat = m_room->CreateChatControl();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(chat, nullptr);
    // Control id and dispatch id of every event in the order of arrival, so the final comparison
    // also catches extra and misplaced events.
    std::vector<std::pair<UINT, DISPID>> fired;
    LONG_PTR person = 0;
    std::string typed;
    CEventRouter& events = m_controls->Events();
    // The handler captures id by value because the loop variable is gone when the events come.
    for (DISPID id : {1, 2, 4})
        events.On(kPersonListControlId, id, [&, id](const CEventArgs& args) {
            fired.emplace_back(kPersonListControlId, id);
            person = args.Pointer(0);
        });
    events.On(kChatControlId, 1, [&](const CEventArgs& args) {
        fired.emplace_back(kChatControlId, 1);
        // The third argument is the address of the typed text; it is copied into typed while the
        // event is being handled.
        typed = reinterpret_cast<const char*>(args.Pointer(2));
    });
    events.On(kChatControlId, 5, [&](const CEventArgs&) { fired.emplace_back(kChatControlId, 5); });
    CPersonRecord record;
    ASSERT_TRUE(list->AddPerson(&record));
    const HWND listWindow = m_controls->ControlWindow(kPersonListControlId);
    ASSERT_NE(listWindow, nullptr);
    // 18 is the list's row height: y = 23 lies 5 pixels into the first row, y = 5 is still in the
    // header.
    const LPARAM firstRow = MAKELPARAM(10, 18 + 5), header = MAKELPARAM(10, 5);
    // SendMessageW returns only after the control has handled the message, so no message loop is
    // needed before checking the results.
    SendMessageW(listWindow, WM_LBUTTONDOWN, MK_LBUTTON, header);  // no row: nothing
    SendMessageW(listWindow, WM_LBUTTONDOWN, MK_LBUTTON, firstRow);
    SendMessageW(listWindow, WM_RBUTTONDOWN, MK_RBUTTON, firstRow);
    SendMessageW(listWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, firstRow);
    EXPECT_EQ(person, reinterpret_cast<LONG_PTR>(&record));

    const HWND chatWindow = m_controls->ControlWindow(kChatControlId);
    ASSERT_NE(chatWindow, nullptr);
    // The chat's children are found by their ids: 1 is the edit box, 2 the send button, 3 the save
    // button.
    const HWND edit = GetDlgItem(chatWindow, 1);
    SetWindowTextW(edit, L"hello");
    SendMessageW(GetDlgItem(chatWindow, 2), BM_CLICK, 0, 0);  // send
    EXPECT_EQ(typed, "hello");
    // Sending empties the box, which sets up the next click: it has nothing to send and must add
    // no second event 1.
    EXPECT_EQ(GetWindowTextLengthW(edit), 0);
    SendMessageW(GetDlgItem(chatWindow, 2), BM_CLICK, 0, 0);  // send with an empty box: nothing
    SendMessageW(GetDlgItem(chatWindow, 3), BM_CLICK, 0, 0);  // save
    // The list's events come as 2, 1, 4, matching left click, right click and double click; the
    // header click has no entry.
    const std::vector<std::pair<UINT, DISPID>> expected = {{kPersonListControlId, 2},
                                                           {kPersonListControlId, 1},
                                                           {kPersonListControlId, 4},
                                                           {kChatControlId, 1},
                                                           {kChatControlId, 5}};
    EXPECT_EQ(fired, expected);
}

}  // namespace

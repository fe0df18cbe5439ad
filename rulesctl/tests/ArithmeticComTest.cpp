// The rules control as a COM object: its interfaces and type information, the calls before
// SetSubType, the automatic play's buffer, and its events with sinks that call back.
#include "AdviseToken.h"
#include "RecordingSink.h"
#include "TarvekTestSupport.h"

#include <ole2.h>
#include <olectl.h>

#include <gtest/gtest.h>

namespace {

// Exercises the rules control as a host does, through its COM interfaces, and checks return codes,
// out parameters, type information and events. The rules state exists only from SetSubType on:
// earlier calls succeed without effect, and a later SetSubType replaces the state with a fresh
// one. CConnectedControl joins a control to a recording sink for tests that watch events, while
// the others create the control alone. FunctionNames reads method names and dispatch ids for the
// type library test. Out variables often start with odd values, so that an untouched output can be
// told from a written zero.
struct CConnectedControl {
    CInterfacePtr<IArithmetic> rules = CreateArithmetic();
    CComObjectRef<CRecordingSink> sink;
    // Declared last, so it is destroyed first, while the control and the sink members still exist.
    CAdviseToken token;
    // ASSERT macros cannot be used in a constructor, so a failure here is only recorded and the
    // tests check control.rules themselves before using it.
    CConnectedControl() {
        EXPECT_EQ(CreateComObjectRef(sink, DIID__IArithmeticEvents), S_OK);
        EXPECT_EQ(token.Advise(rules.Get(), DIID__IArithmeticEvents, sink.owner.Get()), S_OK);
    }
};

// Returns the names in the type info's own index order and appends the matching ids to the
// caller's vector. It does not clear that vector, so a caller reusing it must do so first.
std::vector<std::wstring> FunctionNames(ITypeInfo* info, std::vector<MEMBERID>& ids) {
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    std::vector<std::wstring> names;
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        info->GetFuncDesc(i, &function);
        BSTR name = nullptr;
        UINT count = 0;
        // Room for one name yields the method's name without those of its parameters.
        info->GetNames(function->memid, &name, 1, &count);
        // The wstring takes a copy, so the BSTR can be freed right after.
        names.push_back(name);
        ids.push_back(function->memid);
        SysFreeString(name);
        info->ReleaseFuncDesc(function);
    }
    info->ReleaseTypeAttr(attributes);
    return names;
}

}  // namespace

TEST(ArithmeticObject, IsMadeByClassIdAndProgIdWithOneIdentity) {
    for (const wchar_t* progId : {L"Tarvek.Arithmetic", L"Tarvek.Arithmetic.1"}) {
        CLSID clsid;
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_Arithmetic));
    }
    CInterfacePtr<IArithmetic> rules = CreateArithmetic();
    ASSERT_TRUE(rules);
    CInterfacePtr<ICommArithmetic> common;
    CInterfacePtr<IDispatch> dispatch;
    ASSERT_EQ(rules.As(common), S_OK);
    ASSERT_EQ(rules.As(dispatch), S_OK);
    // IArithmetic extends ICommArithmetic, so one vtable serves both and the two pointers must be
    // equal.
    EXPECT_EQ(static_cast<void*>(common.Get()), static_cast<void*>(rules.Get()));
    for (REFIID iid :
         {IID_IOleObject, IID_IOleInPlaceObject, IID_IOleInPlaceActiveObject, IID_IOleControl,
          IID_IViewObject2, IID_IPersistStreamInit, IID_IPersistStorage,
          IID_IConnectionPointContainer, IID_IProvideClassInfo2, IID_ISupportErrorInfo}) {
        // Scoped to the loop body, so each interface found is released before the next query.
        CInterfacePtr<IUnknown> found;
        EXPECT_EQ(rules.As(iid, found.PutVoid()), S_OK) << testing::PrintToString(GuidText(iid));
    }

    CInterfacePtr<ISupportErrorInfo> errors;
    rules.As(errors);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IArithmetic), S_OK);
    // S_FALSE is also a success code, so the exact value is compared: rich errors are announced
    // for IArithmetic alone, not for the interface it extends.
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_ICommArithmetic), S_FALSE);
    CInterfacePtr<IProvideClassInfo2> classInfo;
    rules.As(classInfo);
    GUID source = {};
    // Through this GUID a container finds the default event interface without reading the type
    // information.
    ASSERT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), S_OK);
    EXPECT_TRUE(IsEqualGUID(source, DIID__IArithmeticEvents));
    CInterfacePtr<IOleObject> ole;
    rules.As(ole);
    DWORD misc = 0;
    ASSERT_EQ(ole->GetMiscStatus(DVASPECT_CONTENT, &misc), S_OK);
    // The whole status word is compared, so adding or dropping a single flag fails the test.
    EXPECT_EQ(misc, 131473u);
    CInterfacePtr<IConnectionPointContainer> points;
    rules.As(points);
    CInterfacePtr<IConnectionPoint> point;
    // The control offers a connection point for property notifications besides the one for its own
    // events.
    EXPECT_EQ(points->FindConnectionPoint(IID_IPropertyNotifySink, point.Put()), S_OK);
}

TEST(ArithmeticTypeLibrary, KeepsEveryDispatchIdInVtableOrder) {
    CInterfacePtr<ITypeLib> library;
    // Loads version 1.2 through the registry, so the library must be registered on the machine
    // running the test.
    ASSERT_EQ(LoadRegTypeLib(LIBID_TARVEKLib, 1, 2, LOCALE_NEUTRAL, library.Put()), S_OK);
    CInterfacePtr<ITypeInfo> common, derived;
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_ICommArithmetic, common.Put()), S_OK);
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IArithmetic, derived.Put()), S_OK);
    // The vtable halves of the dual interfaces list their own methods in vtable order.
    HREFTYPE href = 0;
    CInterfacePtr<ITypeInfo> commonVtable, derivedVtable;
    // For a dual interface, index -1 asks the dispatch half for its vtable half. The dispatch half
    // would list inherited methods as well and shift every index.
    ASSERT_EQ(common->GetRefTypeOfImplType(-1, &href), S_OK);
    ASSERT_EQ(common->GetRefTypeInfo(href, commonVtable.Put()), S_OK);
    ASSERT_EQ(derived->GetRefTypeOfImplType(-1, &href), S_OK);
    ASSERT_EQ(derived->GetRefTypeInfo(href, derivedVtable.Put()), S_OK);

    std::vector<MEMBERID> ids;
    std::vector<std::wstring> names = FunctionNames(commonVtable.Get(), ids);
    const std::vector<std::wstring> kCommon = {L"Compare",
                                               L"IsChuPai",
                                               L"StartOneHand",
                                               L"AddCardsToMyHand",
                                               L"StartOneTrick",
                                               L"SetRecvCards",
                                               L"ExitOneTrick",
                                               L"ExitOneHand",
                                               L"StartDeal",
                                               L"ExitDeal",
                                               L"GetNextPlayer",
                                               L"SetMyReceiveCards",
                                               L"DeleteCardsFromMyHand",
                                               L"AutoSendCards",
                                               L"SetPlayerScores",
                                               L"GetPlayerScores",
                                               L"GetHandNo",
                                               L"SetRecvCardsInRecover",
                                               L"SetTrickNo",
                                               L"GetTrickNo",
                                               L"SetHandNo",
                                               L"GetLastLocInOneTrick",
                                               L"SetFirstLocInRecover",
                                               L"GetDealStatus",
                                               L"AddCardsToMyHandWithoutShow",
                                               L"SetLastLocInOneTrick",
                                               L"SetMaxLocInOneTrick",
                                               L"IsShowChoice",
                                               L"DeleteAllFromMyHand",
                                               L"SetSubType"};
    EXPECT_EQ(names, kCommon);
    // Ids run from 1 in vtable order: Compare is 1 and SetSubType, the thirtieth, is 30. Inserting
    // a method in the middle would break callers bound to either the slot or the id.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], static_cast<MEMBERID>(i + 1)) << testing::PrintToString(names[i]);

    ids.clear();
    names = FunctionNames(derivedVtable.Get(), ids);
    const std::vector<std::wstring> kDerived = {
        L"StartExpose",    L"StartOneHandInRecover", L"IsExpose",     L"GetLeftNum",
        L"SetSendedColor", L"SetExposeCard",         L"SetFirstSend", L"StartOneTrickInRecover"};
    EXPECT_EQ(names, kDerived);
    // The derived methods start at 0x32, which is 50, and end at 57, so they do not collide with
    // the common ids 1 to 30.
    EXPECT_EQ(ids, (std::vector<MEMBERID>{0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39}));

    CInterfacePtr<ITypeInfo> events;
    ASSERT_EQ(library->GetTypeInfoOfGuid(DIID__IArithmeticEvents, events.Put()), S_OK);
    ids.clear();
    EXPECT_EQ(FunctionNames(events.Get(), ids),
              (std::vector<std::wstring>{L"StartNewHand", L"StartNewTrick", L"OnReceiveCards",
                                         L"PlaySound"}));
    EXPECT_EQ(ids, (std::vector<MEMBERID>{1, 2, 3, 4}));

    // Addresses travel pointer-sized: the card address of DeleteCardsFromMyHand is 64-bit.
    FUNCDESC* function = nullptr;
    // Index 12 counts from zero and is the thirteenth method; parameter 1 is the second of its
    // two.
    ASSERT_EQ(commonVtable->GetFuncDesc(12, &function), S_OK);
    ASSERT_EQ(function->cParams, 2);
    VARTYPE type = function->lprgelemdescParam[1].tdesc.vt;
    EXPECT_TRUE(type == VT_I8 || type == VT_INT_PTR) << type;
    commonVtable->ReleaseFuncDesc(function);
}

TEST(ArithmeticObject, DoesNothingBeforeSetSubTypeAndReportsSuccess) {
    CConnectedControl control;
    ASSERT_TRUE(control.rules);
    card hand[] = {{3, 12}, {0, 2}};
    // A marker value: it must survive both GetLeftNum and IsChuPai, which return S_OK without
    // writing their result.
    short value = 77;
    EXPECT_EQ(control.rules->AddCardsToMyHand(2, hand), S_OK);
    EXPECT_EQ(control.rules->GetLeftNum(&value), S_OK);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(control.rules->StartOneHand(0, 2), S_OK);
    EXPECT_EQ(control.rules->IsChuPai(1, hand, &value, nullptr), S_OK);
    EXPECT_EQ(value, 77);
    short count = 5;
    LONG_PTR cards = 9;
    EXPECT_EQ(control.rules->AutoSendCards(&count, &cards), S_OK);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(cards, 9);
    // The sink was connected before StartOneHand, so the empty list shows that the call fired
    // nothing.
    EXPECT_TRUE(control.sink.object->events.empty());
}

TEST(ArithmeticObject, GettersThatWriteNothingLeaveTheirOutputs) {
    CInterfacePtr<IArithmetic> rules = CreateArithmetic();
    ASSERT_TRUE(rules);
    rules->SetSubType(1);
    LONG a = 1, b = 2, c = 3, d = 4;
    EXPECT_EQ(rules->GetPlayerScores(&a, &b, &c, &d), S_OK);
    // Each score has its own decimal digit, 1 + 20 + 300 + 4000, so a change to any one of them
    // changes the sum.
    EXPECT_EQ(a + b * 10 + c * 100 + d * 1000, 4321);
    short status = 42;
    EXPECT_EQ(rules->GetDealStatus(&status), S_OK);
    EXPECT_EQ(status, 42);
    EXPECT_EQ(rules->GetLeftNum(nullptr), E_POINTER);
}

TEST(ArithmeticObject, SecondSetSubTypeStartsOver) {
    CInterfacePtr<IArithmetic> rules = CreateArithmetic();
    ASSERT_TRUE(rules);
    rules->SetSubType(1);
    card hand[] = {{2, 5}, {2, 9}};
    rules->AddCardsToMyHand(2, hand);
    rules->StartOneTrick(1);
    rules->SetHandNo(7);
    // Two cards, one started trick and hand number 7 are dropped here. The variables below start
    // at -1, so the zeros must really have been written.
    rules->SetSubType(2);
    short left = -1, trick = -1, handNo = -1;
    rules->GetLeftNum(&left);
    rules->GetTrickNo(&trick);
    rules->GetHandNo(&handNo);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(trick, 0);
    EXPECT_EQ(handNo, 0);
}

TEST(ArithmeticAutoSend, HandsOutATaskAllocatorBufferOnlyWhenCardsAreChosen) {
    CInterfacePtr<IArithmetic> rules = CreateArithmetic();
    ASSERT_TRUE(rules);
    rules->SetSubType(1);
    // Nothing to choose from: count 0 and no buffer.
    short count = -1;
    LONG_PTR cards = 0x1234;
    ASSERT_EQ(rules->AutoSendCards(&count, &cards), S_OK);
    EXPECT_EQ(count, 0);
    // Here the address is overwritten with 0, unlike in the last case of this test, where it stays
    // as it was.
    EXPECT_EQ(cards, 0);

    // Leading with the diamonds two and the exposed spades queen among other spades.
    card hand[] = {{3, 12}, {3, 5}, {0, 2}, {3, 9}};
    rules->AddCardsToMyHand(4, hand);
    exposeinfo exposed[] = {{3, 1}};
    // Exposures travel as a pointer-sized integer, while the card arrays are passed as typed
    // pointers.
    rules->SetExposeCard(0, 1, reinterpret_cast<LONG_PTR>(exposed));
    // No sink is connected to start the trick from the StartNewHand event, so the test makes both
    // calls itself.
    rules->StartOneHand(0, 0);
    rules->StartOneTrick(0);
    ASSERT_EQ(rules->AutoSendCards(&count, &cards), S_OK);
    ASSERT_EQ(count, 1);
    ASSERT_NE(cards, 0);
    const card* chosen = reinterpret_cast<const card*>(cards);
    EXPECT_EQ(chosen[0].m_nColor, 0);
    // The diamonds two has both the lowest colour number and the lowest value of the four cards,
    // and the exposed queen does not get in its way.
    EXPECT_EQ(chosen[0].m_nValue, 2);
    // The caller owns the buffer and must free it with the COM task allocator.
    CoTaskMemFree(reinterpret_cast<void*>(cards));

    // After the local player's fourth play: count 0 and the cards argument untouched.
    card play[] = {{0, 2}};
    card others[] = {{0, 5}, {0, 7}, {0, 9}};
    rules->StartOneTrick(1);
    // Locations 1, 2 and 3 play the diamonds 5, 7 and 9. Each beats the one before, so the player
    // is also the maxloc, and nextloc runs 2, 3, 0.
    for (short loc = 1; loc <= 3; ++loc)
        rules->SetRecvCards(loc, loc, static_cast<short>((loc + 1) % 4), 1, &others[loc - 1]);
    // The two cannot beat the nine, so maxloc stays 3; nextloc is -1 because the trick is full.
    rules->SetRecvCards(0, 3, -1, 1, play);
    count = 9;
    cards = 0x5A5A;
    ASSERT_EQ(rules->AutoSendCards(&count, &cards), S_OK);
    EXPECT_EQ(count, 0);
    // A caller must therefore test the count before using or freeing the address, which may be
    // left over from an earlier call.
    EXPECT_EQ(cards, 0x5A5A);
}

TEST(ArithmeticEvents, FireWithTheirDispidsAndArgumentsAfterTheStateChanged) {
    CConnectedControl control;
    ASSERT_TRUE(control.rules);
    IArithmetic* rules = control.rules.Get();
    rules->SetSubType(1);
    card hand[] = {{1, 4}, {1, 4}, {2, 13}};
    rules->AddCardsToMyHand(3, hand);
    short leftInHandler = -1;
    // The handler runs synchronously inside the firing call and captures by reference, so it
    // writes leftInHandler before StartOneHand returns.
    control.sink.object->onEvent = [&](const CRecordedEvent& event) {
        if (event.dispid == DISPID_ARITHMETIC_STARTNEWHAND) {
            rules->GetLeftNum(&leftInHandler);
            rules->StartOneTrick(event.args[0]);  // as the host does, inside the event
        }
    };
    rules->StartOneHand(0, 2);
    EXPECT_EQ(leftInHandler, 3);
    card play[] = {{2, 9}};
    // The control passes on maxloc 3 and nextloc -1 as given, although location 2 has made the
    // first play of the trick.
    rules->SetRecvCards(2, 3, -1, 1, play);
    const std::vector<CRecordedEvent> expected = {
        {DISPID_ARITHMETIC_STARTNEWHAND, {2}},
        {DISPID_ARITHMETIC_STARTNEWTRICK, {2}},
        {DISPID_ARITHMETIC_ONRECEIVECARDS, {3, -1}},
    };
    EXPECT_EQ(control.sink.object->events, expected);
    EXPECT_EQ(control.sink.object->lastLcid, 0x400u);
    EXPECT_EQ(control.sink.object->lastFlags, DISPATCH_METHOD);
    short trick = -1;
    rules->GetTrickNo(&trick);
    // Starting the hand does not count as a trick; the one counted is the nested StartOneTrick.
    EXPECT_EQ(trick, 1);

    // The recovery methods fire nothing.
    control.sink.object->events.clear();
    rules->StartOneHandInRecover();
    rules->StartOneTrickInRecover(5, 1);
    rules->SetRecvCardsInRecover(1, 1, 2, 1, play);
    EXPECT_TRUE(control.sink.object->events.empty());
}

TEST(ArithmeticEvents, ReachTwoSinksInConnectionOrder) {
    CInterfacePtr<IArithmetic> rules = CreateArithmetic();
    ASSERT_TRUE(rules);
    std::vector<int> order;
    CComObjectRef<CRecordingSink> first, second;
    CreateComObjectRef(first, DIID__IArithmeticEvents);
    CreateComObjectRef(second, DIID__IArithmeticEvents);
    first.object->name = 1;
    // Both sinks write their number into one shared vector, which makes the order between them
    // visible.
    first.object->order = &order;
    second.object->name = 2;
    second.object->order = &order;
    CAdviseToken one, two;
    one.Advise(rules.Get(), DIID__IArithmeticEvents, first.owner.Get());
    two.Advise(rules.Get(), DIID__IArithmeticEvents, second.owner.Get());
    // The sinks were connected before this call and still receive the events, so connections do
    // not depend on the rules state that SetSubType creates.
    rules->SetSubType(1);
    rules->StartOneTrick(3);
    card play[] = {{0, 3}};
    rules->SetRecvCards(3, 3, 0, 1, play);
    // Two calls fire one event each, and each event reaches both sinks before the next is fired:
    // 1, 2 for the trick, then 1, 2 for the play.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(first.object->events, second.object->events);
}

TEST(ArithmeticEvents, AHandlerMayStartTheRulesOverInsideAnEvent) {
    CConnectedControl control;
    ASSERT_TRUE(control.rules);
    IArithmetic* rules = control.rules.Get();
    rules->SetSubType(1);
    control.sink.object->onEvent = [&](const CRecordedEvent& event) {
        // The object whose StartOneTrick is on the stack is replaced here, so the control has to
        // keep it alive until that call returns.
        if (event.dispid == DISPID_ARITHMETIC_STARTNEWTRICK)
            rules->SetSubType(1);  // replaces the rules object whose call is running
    };
    EXPECT_EQ(rules->StartOneTrick(2), S_OK);
    short trick = -1;
    rules->GetTrickNo(&trick);
    // The trick was counted in the replaced object; the getter reads the fresh one, which has
    // started none.
    EXPECT_EQ(trick, 0);
    // Without this the next StartOneTrick would replace the rules again and the counter would read
    // 0 instead of 1.
    control.sink.object->onEvent = nullptr;
    rules->StartOneTrick(1);
    rules->GetTrickNo(&trick);
    EXPECT_EQ(trick, 1);
}

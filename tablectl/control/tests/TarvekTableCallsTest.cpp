// Every method of both interfaces, by vtable and by IDispatch, as a table of calls: what the
// control calls on its (recording) table after InitTable_Avact, and that before it nothing is.
#include "ActionItem.h"
#include "Avact_Adv_Item.h"
#include "ScoreRow.h"
#include "SembraTestSupport.h"
#include "Variant.h"
#include "WinTesting.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Writes an address the way the recording table does, in lower case without a prefix, so that an
// expected line can name an object whose address is known only at run time.
std::string Hex(const void* value) {
    char text[32];
    snprintf(text, sizeof text, "%llx",
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(value)));
    return text;
}

// Turns an invented number such as 0x5000 into a pointer for the dispatch arguments. The cases
// using it compare the number alone; nothing here reads through the pointer.
const void* Handle(uintptr_t value) { return reinterpret_cast<const void*>(value); }
// The interface takes addresses as LONG_PTR, so the vtable calls pass pointers through this cast.
LONG_PTR At(const void* address) { return reinterpret_cast<LONG_PTR>(address); }

// One case of the table: the same call written once for the vtable and once for Invoke, with the
// lines both must leave in the log. To add a method, give both forms the same argument values,
// since one expected list is compared with each of them.
struct CCall {
    // Appears only in failure messages. Several cases may call one method, so the argument that
    // sets a case apart is put in parentheses, as in "Update(-1)".
    const char* name;
    // Makes the direct call and passes its HRESULT on; both tests expect S_OK, even for arguments
    // that the control ignores.
    std::function<HRESULT(ITarvekTable&)> vtable;
    // Dispatch id and arguments in declared order; dispid 0: the method takes a card*, which has
    // no automation type, and is called by vtable only.
    DISPID dispid;
    // A function and not a ready vector, so each Invoke gets newly built arguments. It is null
    // when dispid is 0, and calling an empty std::function throws, so dispid has to be checked
    // first.
    std::function<std::vector<CVariant>()> args;
    // The complete log after InitTable_Avact, in order. An empty list says that the call succeeds
    // but nothing reaches the table. The test without InitTable_Avact does not use this field, as
    // it expects an empty log for each case.
    Calls expected;
};

// Calls a method as a scripting client would, with its arguments given in declared order. The
// HRESULT of Invoke is returned, so a wrong argument type or count shows up as a failed comparison
// with S_OK in the test.
HRESULT InvokeMethod(ITarvekTable& table, DISPID dispid, std::vector<CVariant> args) {
    // IDispatch expects the last argument first: SetTrump(2, 1) has to arrive with 1 in rgvarg[0]
    // and 2 in rgvarg[1]. The vector has to live until Invoke returns, because params points into
    // it.
    std::vector<VARIANT> reversed = ReversedArgs(args.data(), args.size());
    // All arguments are positional, so there are no named-argument ids and their count is 0.
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    CVariant result;
    UINT argError = 0;
    return table.Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                        result.Receive(), nullptr, &argError);
}

// Builds an argument list of any length. The comma fold appends from left to right, which keeps
// the declared order that InvokeMethod relies on, and no values give an empty list for methods
// without parameters. The values are moved from, so pass temporaries as the cases do.
template <class... Values>
std::vector<CVariant> Args(Values&&... values) {
    std::vector<CVariant> out;
    (out.push_back(std::move(values)), ...);
    return out;
}

// Joins the lines of seats 0 to 3, keeping all lines of one seat together before the next seat
// starts. With two lines a seat, the result has eight lines: both of seat 0, then both of seat 1,
// and so on. A control that handled all seats for the first operation and then all for the second
// would not match.
Calls EverySeat(const std::function<Calls(int)>& perSeat) {
    Calls all;
    for (int seat = 0; seat < 4; ++seat)
        for (std::string& line : perSeat(seat)) all.push_back(line);
    return all;
}

// Holds the objects whose addresses the cases pass to the control. They are members so that they
// outlive the list from Cases(), whose functions refer to them, and so that the addresses written
// into expected lines stay valid for the whole test.
class TableCallsTest : public HostedTableTest {
protected:
    // Recorded as "3:12" and "2:14". The two cards differ in both numbers, so a swapped order or a
    // card sent twice would show.
    card cards[2] = {{3, 12}, {2, 14}};
    // Recorded as "3:1" and "2:1" after the count.
    exposeinfo infos[2] = {{3, 1}, {2, 1}};
    // The null first entry shows that an empty place is skipped while the others keep their index:
    // 0xb1 is expected at corner 1, not at 0.
    HBITMAP corners[5] = {nullptr, reinterpret_cast<HBITMAP>(0xb1), reinterpret_cast<HBITMAP>(0xb2),
                          reinterpret_cast<HBITMAP>(0xb3), reinterpret_cast<HBITMAP>(0xb4)};
    // Two more than the control passes on. SetUp fills them with 0xc0 to 0xc6, and the case
    // expects just c0 to c4 to arrive.
    HBITMAP sevenCorners[7] = {};
    // Only the entry holding 1 leads to a flag, so the expected lines are SetPigFlag(1) and then
    // ShowPigCry().
    int16_t oneCrying[4] = {-1, 1, -1, -1};
    // Every entry is set, yet flags are expected for indices 0 to 3 alone: entries beyond the four
    // seats must be ignored.
    int16_t sixCrying[6] = {1, 1, 1, 1, 1, 1};
    ScoreRow row = {};
    CAvact_Adv_Item avatar;
    // Left without the person id that SetUp gives to avatar. For such an item the case expects
    // ShowFirstAvact alone, with no SetAvactItem line before it.
    CAvact_Adv_Item noOnesAvatar;
    // Recorded by address, so its contents play no part in the PlayFlash lines.
    CActionItem action;
    const char* url = "http://127.0.0.1/ad";
    const char* tip = "tip";

    void SetUp() override {
        // Creates the hosted control and sets the recording maker, but makes no table: a test that
        // needs one calls MakeTable() itself.
        HostedTableTest::SetUp();
        for (int i = 0; i < 7; ++i) sevenCorners[i] = reinterpret_cast<HBITMAP>(0xc0 + i);
        // The recording table prints this name, so the expected line is "SetScoreInfo(4,0,east)".
        strcpy(row.m_szName, "east");
        // Sets this item apart from noOnesAvatar, so that SetAvactItem is expected to pass it on.
        avatar.m_nPersonId = 7;
    }

    // Builds the list anew on each call. The functions in it capture this fixture and pointers to
    // its members, so the list must not be kept beyond the test.
    std::vector<CCall> Cases() {
        // S, L and A wrap an argument as a short, a long or an address, following the declared
        // parameter types; the literals in the cases would otherwise all be int.
        auto S = [](short v) { return CVariant::Short(v); };
        auto L = [](LONG v) { return CVariant::Long(v); };
        auto A = [](const void* p) { return CVariant::Address(p); };
        // Shared by both sorting methods. Painting is suppressed and the hand lowered before the
        // cards go in one at a time, and there is one redraw after the last card, not one for
        // each. Raising the hand and allowing painting again come last, in the reverse order of
        // the start.
        const Calls addSorted = {"ShowScoreInfo(0)",      "SuppressSeatPainting(1)",
                                 "SetHandRaised(0)",      "AddCardToHand(3:12,1)",
                                 "AddCardToHand(2:14,1)", "RedrawMyHand()",
                                 "SetHandRaised(1)",      "SuppressSeatPainting(0)"};
        // StartGame(-1) and HideStartSign must both give these four lines, one for each seat.
        const Calls noReadySigns =
            EverySeat([](int i) { return Calls{"SetReadySign(" + std::to_string(i) + ",0)"}; });
        // The part common to every StartExpose call: for each seat the ready sign goes off and
        // then its exposed cards are cleared.
        const Calls exposeStart = EverySeat([](int i) {
            return Calls{"SetReadySign(" + std::to_string(i) + ",0)",
                         "ClearExposed(" + std::to_string(i) + ")"};
        });
        // Two copies of the common start that part in a single line: seat 0 begins the expose
        // phase, while another seat hides the expose buttons. Both finish by resetting the pig
        // flags.
        Calls exposeLocal = exposeStart, exposeOther = exposeStart;
        exposeLocal.insert(exposeLocal.end(), {"StartExposePhase()", "ResetPigFlags()"});
        exposeOther.insert(exposeOther.end(), {"HideExposeButtons()", "ResetPigFlags()"});
        // The expected log of StartDeal, ten lines in all: choices are stopped first, then two
        // lines follow for each of the four seats, and the start button is shown at the end.
        Calls deal = {"StopAllChoices()"};
        // The temporary returned by EverySeat lives until the loop ends, so iterating over it
        // directly is valid.
        for (const std::string& line : EverySeat([](int i) {
                 return Calls{"SetReadySign(" + std::to_string(i) + ",0)",
                              "ClearSeatRow(" + std::to_string(i) + ")"};
             }))
            deal.push_back(line);
        deal.push_back("ShowStartButton(1)");
        // The text of the action item's address as the table records it, worked out here because
        // it changes from run to run.
        const std::string item = Hex(&action);
        // The null address for dispatch arguments, matching the 0 that the vtable form of the same
        // case passes.
        const void* none = nullptr;
        // The functions copy this pointer, not the cards, so the array in the fixture must stay in
        // place while the cases are used.
        card* const c = cards;
        // Seats outside 0 to 3 expect an empty list, except that -1 is accepted by StartChoice,
        // StartGame and PlayFlash. PlayFlash goes to its second argument unless that is -1: (0,3)
        // reaches seat 3 and (2,-1) seat 2, and a null tip arrives as an empty text. Switches
        // count as on only for 1, so SetPokeSeparater(2) and ResetSound(2) record 0. Methods that
        // take a card* have dispid 0 and a null args.
        return {
            {"InitPoke",
             [](ITarvekTable& t) { return t.InitPoke(13, 15, 25, 0, 0x123456); },
             0x1,
             [=] { return Args(S(13), S(15), S(25), S(0), L(0x123456)); },
             {"InitPoke(13,15,25,0,1193046)"}},
            {"AddPersonInOtherDesk(1)",
             [](ITarvekTable& t) { return t.AddPersonInOtherDesk(1, 0x5000); },
             0x3,
             [=] { return Args(S(1), A(Handle(0x5000))); },
             {"SetOtherDeskPerson(1,5000)"}},
            {"AddPersonInOtherDesk(4)",
             [](ITarvekTable& t) { return t.AddPersonInOtherDesk(4, 0x5000); },
             0x3,
             [=] { return Args(S(4), A(Handle(0x5000))); },
             {}},
            {"Update(2)",
             [](ITarvekTable& t) { return t.Update(2); },
             0x4,
             [=] { return Args(S(2)); },
             {"Update(2)"}},
            {"Update(-1)",
             [](ITarvekTable& t) { return t.Update(-1); },
             0x4,
             [=] { return Args(S(-1)); },
             {}},
            {"SetTimerOut",
             [](ITarvekTable& t) { return t.SetTimerOut(1000, 30); },
             0x5,
             [=] { return Args(L(1000), L(30)); },
             {"SetTimerOut(1000,30)"}},
            {"SetTimerOut(0)",
             [](ITarvekTable& t) { return t.SetTimerOut(0, 30); },
             0x5,
             [=] { return Args(L(0), L(30)); },
             {}},
            {"StartChoice(-1)",
             [](ITarvekTable& t) { return t.StartChoice(-1); },
             0x6,
             [=] { return Args(S(-1)); },
             {"StartChoice(-1)"}},
            {"StartChoice(3)",
             [](ITarvekTable& t) { return t.StartChoice(3); },
             0x6,
             [=] { return Args(S(3)); },
             {"StartChoice(3)"}},
            {"StartChoice(4)",
             [](ITarvekTable& t) { return t.StartChoice(4); },
             0x6,
             [=] { return Args(S(4)); },
             {}},
            {"ShowButtons",
             [](ITarvekTable& t) { return t.ShowButtons(); },
             0x7,
             [=] { return Args(); },
             {"ShowButtons()"}},
            {"HideButtons",
             [](ITarvekTable& t) { return t.HideButtons(); },
             0x8,
             [=] { return Args(); },
             {"HideButtons()"}},
            {"StartGame(-1)", [](ITarvekTable& t) { return t.StartGame(-1); }, 0x9,
             [=] { return Args(S(-1)); }, noReadySigns},
            {"StartGame(2)",
             [](ITarvekTable& t) { return t.StartGame(2); },
             0x9,
             [=] { return Args(S(2)); },
             {"SetReadySign(2,1)"}},
            {"StartGame(5)",
             [](ITarvekTable& t) { return t.StartGame(5); },
             0x9,
             [=] { return Args(S(5)); },
             {}},
            {"HideStartButton",
             [](ITarvekTable& t) { return t.HideStartButton(); },
             0xa,
             [=] { return Args(); },
             {"ShowStartButton(0)"}},
            {"ClearAllSend",
             [](ITarvekTable& t) { return t.ClearAllSend(); },
             0xb,
             [=] { return Args(); },
             {"ClearAllSend()"}},
            {"SetTrickNo",
             [](ITarvekTable& t) { return t.SetTrickNo(3); },
             0xc,
             [=] { return Args(S(3)); },
             {"SetTrickNumber(3)"}},
            {"SetAdvUrl",
             [=](ITarvekTable& t) { return t.SetAdvUrl(At(url)); },
             0xd,
             [=] { return Args(A(url)); },
             {"SetAdvertisementUrl(\"http://127.0.0.1/ad\")"}},
            {"SetAdvUrl(null)",
             [](ITarvekTable& t) { return t.SetAdvUrl(0); },
             0xd,
             [=] { return Args(A(none)); },
             {}},
            {"SetPokeSeparater(1)",
             [](ITarvekTable& t) { return t.SetPokeSeparater(1); },
             0xe,
             [=] { return Args(S(1)); },
             {"SetSeparate(1)"}},
            {"SetPokeSeparater(2)",
             [](ITarvekTable& t) { return t.SetPokeSeparater(2); },
             0xe,
             [=] { return Args(S(2)); },
             {"SetSeparate(0)"}},
            {"HideStartSign", [](ITarvekTable& t) { return t.HideStartSign(); }, 0xf,
             [=] { return Args(); }, noReadySigns},
            {"AddCardsToMyHandWithSort",
             [=](ITarvekTable& t) { return t.AddCardsToMyHandWithSort(2, c); }, 0, nullptr,
             addSorted},
            {"AddCardsToMyHandWithSort(-1)",
             [=](ITarvekTable& t) { return t.AddCardsToMyHandWithSort(-1, c); },
             0,
             nullptr,
             {}},
            {"AddCardsToMyHandWithSort(null)",
             [](ITarvekTable& t) { return t.AddCardsToMyHandWithSort(2, nullptr); },
             0,
             nullptr,
             {}},
            {"SetRecvCards",
             [=](ITarvekTable& t) { return t.SetRecvCards(1, 1, c, 1, 0, 0, 0); },
             0,
             nullptr,
             {"SetRecvCards(1,1,3:12,0)"}},
            {"SetRecvCards(4)",
             [=](ITarvekTable& t) { return t.SetRecvCards(4, 1, c, 0, 1, 0, 0); },
             0,
             nullptr,
             {}},
            {"SetRecvCards(-1 cards)",
             [=](ITarvekTable& t) { return t.SetRecvCards(0, -1, c, 0, 1, 0, 0); },
             0,
             nullptr,
             {}},
            {"StartOneTrick",
             [](ITarvekTable& t) { return t.StartOneTrick(3); },
             0x12,
             [=] { return Args(S(3)); },
             {"StartOneTrick(3)"}},
            {"AddCardsToMyHandWithoutSort",
             [=](ITarvekTable& t) { return t.AddCardsToMyHandWithoutSort(1, c); },
             0,
             nullptr,
             {"AddCardToHand(3:12,0)", "RedrawMyHand()"}},
            {"DeleteAllFromMyHand",
             [](ITarvekTable& t) { return t.DeleteAllFromMyHand(); },
             0x14,
             [=] { return Args(); },
             {"ClearHand()"}},
            {"EnableSend",
             [](ITarvekTable& t) { return t.EnableSend(1); },
             0x15,
             [=] { return Args(S(1)); },
             {"EnableSendButton(1)"}},
            {"DeleteAllFromSend(1)",
             [](ITarvekTable& t) { return t.DeleteAllFromSend(1); },
             0x16,
             [=] { return Args(S(1)); },
             {"ClearSeatRow(1)"}},
            {"DeleteAllFromSend(-1)",
             [](ITarvekTable& t) { return t.DeleteAllFromSend(-1); },
             0x16,
             [=] { return Args(S(-1)); },
             {}},
            {"StartDeal", [](ITarvekTable& t) { return t.StartDeal(); }, 0x17,
             [=] { return Args(); }, deal},
            {"SetPersonLocation",
             [](ITarvekTable& t) { return t.SetPersonLocation(1, 0x1234, 0x5000); },
             0x18,
             [=] { return Args(S(1), A(Handle(0x1234)), A(Handle(0x5000))); },
             {"SetPerson(1,1234,5000)", "Update(1)"}},
            {"SetPersonLocation(4)",
             [](ITarvekTable& t) { return t.SetPersonLocation(4, 0x1234, 0x5000); },
             0x18,
             [=] { return Args(S(4), A(Handle(0x1234)), A(Handle(0x5000))); },
             {}},
            {"Setup", [](ITarvekTable& t) { return t.Setup(); }, 0x19, [=] { return Args(); }, {}},
            {"SetBkColor",
             [](ITarvekTable& t) { return t.SetBkColor(0xff); },
             0x1a,
             [=] { return Args(L(0xff)); },
             {}},
            {"SetMyCardBitmap",
             [](ITarvekTable& t) { return t.SetMyCardBitmap(0x11, 0x22); },
             0x1b,
             [=] { return Args(A(Handle(0x11)), A(Handle(0x22))); },
             {"SetMyCardBitmap(11,22)"}},
            {"SetCardBitmap",
             [](ITarvekTable& t) { return t.SetCardBitmap(0x11, 0x22); },
             0x1c,
             [=] { return Args(A(Handle(0x11)), A(Handle(0x22))); },
             {"SetCardBitmap(11,22)"}},
            {"SetUpPass",
             [](ITarvekTable& t) { return t.SetUpPass(50); },
             0x1d,
             [=] { return Args(S(50)); },
             {"SetLevelScore(50)"}},
            {"SetDlgTimeOut",
             [](ITarvekTable& t) { return t.SetDlgTimeOut(5); },
             0x1e,
             [=] { return Args(L(5)); },
             {}},
            {"SetDlgString",
             [=](ITarvekTable& t) { return t.SetDlgString(At(tip)); },
             0x1f,
             [=] { return Args(A(tip)); },
             {}},
            {"StartOneHand",
             [](ITarvekTable& t) { return t.StartOneHand(); },
             0x20,
             [=] { return Args(); },
             {"ResetPigFlags()", "StartOneHand()"}},
            {"ResetTable",
             [](ITarvekTable& t) { return t.ResetTable(); },
             0x21,
             [=] { return Args(); },
             {"ResetTable()"}},
            {"ShowControlButtons",
             [](ITarvekTable& t) { return t.ShowControlButtons(1); },
             0x22,
             [=] { return Args(S(1)); },
             {}},
            {"SetTrump",
             [](ITarvekTable& t) { return t.SetTrump(2, 1); },
             0x23,
             [=] { return Args(S(2), S(1)); },
             {"SetTrump(2,1)"}},
            {"SetReviewStyle",
             [](ITarvekTable& t) { return t.SetReviewStyle(1); },
             0x24,
             [=] { return Args(S(1)); },
             {"SetReviewMode(1)"}},
            {"SetLeftCards",
             [=](ITarvekTable& t) { return t.SetLeftCards(1, 2, c); },
             0,
             nullptr,
             {}},
            {"SetBkBitmap",
             [](ITarvekTable& t) { return t.SetBkBitmap(0x33); },
             0x26,
             [=] { return Args(A(Handle(0x33))); },
             {"SetBackgroundBitmap(33)"}},
            {"SetBkBitmap(null)",
             [](ITarvekTable& t) { return t.SetBkBitmap(0); },
             0x26,
             [=] { return Args(A(none)); },
             {}},
            {"AddCardsToMyHandWithSort_InDeal",
             [=](ITarvekTable& t) { return t.AddCardsToMyHandWithSort_InDeal(2, c); }, 0, nullptr,
             addSorted},
            {"SetSubType",
             [](ITarvekTable& t) { return t.SetSubType(3); },
             0x28,
             [=] { return Args(S(3)); },
             {}},
            {"ResetSound(1)",
             [](ITarvekTable& t) { return t.ResetSound(1); },
             0x29,
             [=] { return Args(S(1)); },
             {"SetSoundOn(1)"}},
            {"ResetSound(2)",
             [](ITarvekTable& t) { return t.ResetSound(2); },
             0x29,
             [=] { return Args(S(2)); },
             {"SetSoundOn(0)"}},
            {"StartExpose(0)", [](ITarvekTable& t) { return t.StartExpose(0); }, 0x32,
             [=] { return Args(S(0)); }, exposeLocal},
            {"StartExpose(2)", [](ITarvekTable& t) { return t.StartExpose(2); }, 0x32,
             [=] { return Args(S(2)); }, exposeOther},
            {"SetAutoSend(1)",
             [](ITarvekTable& t) { return t.SetAutoSend(1); },
             0x33,
             [=] { return Args(S(1)); },
             {"SetAutoSend(1)"}},
            {"SetAutoSend(0)",
             [](ITarvekTable& t) { return t.SetAutoSend(0); },
             0x33,
             [=] { return Args(S(0)); },
             {"SetAutoSend(0)"}},
            {"SetScoreInfo",
             [=](ITarvekTable& t) { return t.SetScoreInfo(4, 0, At(&row)); },
             0x34,
             [=] { return Args(S(4), S(0), A(&row)); },
             {"SetScoreInfo(4,0,east)"}},
            {"SetScoreInfo(-1)",
             [=](ITarvekTable& t) { return t.SetScoreInfo(-1, 0, At(&row)); },
             0x34,
             [=] { return Args(S(-1), S(0), A(&row)); },
             {}},
            {"SetScoreInfo(null)",
             [](ITarvekTable& t) { return t.SetScoreInfo(4, 0, 0); },
             0x34,
             [=] { return Args(S(4), S(0), A(none)); },
             {}},
            {"ShowScoreInfo",
             [](ITarvekTable& t) { return t.ShowScoreInfo(1); },
             0x35,
             [=] { return Args(S(1)); },
             {"ShowScoreInfo(1)"}},
            {"SetJiaoBitmap(null entry)",
             [=](ITarvekTable& t) { return t.SetJiaoBitmap(5, At(corners)); },
             0x36,
             [=] { return Args(S(5), A(corners)); },
             {"SetCornerBitmap(1,b1)", "SetCornerBitmap(2,b2)", "SetCornerBitmap(3,b3)",
              "SetCornerBitmap(4,b4)"}},
            {"SetJiaoBitmap(7)",
             [=](ITarvekTable& t) { return t.SetJiaoBitmap(7, At(sevenCorners)); },
             0x36,
             [=] { return Args(S(7), A(sevenCorners)); },
             {"SetCornerBitmap(0,c0)", "SetCornerBitmap(1,c1)", "SetCornerBitmap(2,c2)",
              "SetCornerBitmap(3,c3)", "SetCornerBitmap(4,c4)"}},
            {"SetJiaoBitmap(null)",
             [](ITarvekTable& t) { return t.SetJiaoBitmap(5, 0); },
             0x36,
             [=] { return Args(S(5), A(none)); },
             {}},
            {"SetType",
             [](ITarvekTable& t) { return t.SetType(1, 1); },
             0x37,
             [=] { return Args(S(1), S(1)); },
             {}},
            {"SetExposeCard",
             [=](ITarvekTable& t) { return t.SetExposeCard(1, 2, At(infos)); },
             0x38,
             [=] { return Args(S(1), S(2), A(infos)); },
             {"SetExposeCardOfSeat(1,2,3:1,2:1)"}},
            {"SetExposeCard(4)",
             [=](ITarvekTable& t) { return t.SetExposeCard(4, 2, At(infos)); },
             0x38,
             [=] { return Args(S(4), S(2), A(infos)); },
             {}},
            {"SetExposeCard(null)",
             [](ITarvekTable& t) { return t.SetExposeCard(1, 2, 0); },
             0x38,
             [=] { return Args(S(1), S(2), A(none)); },
             {}},
            {"SetCryBitmap",
             [=](ITarvekTable& t) { return t.SetCryBitmap(5, At(corners)); },
             0x39,
             [=] { return Args(S(5), A(corners)); },
             {}},
            {"SetPigLoc",
             [=](ITarvekTable& t) { return t.SetPigLoc(4, At(oneCrying)); },
             0x3a,
             [=] { return Args(S(4), A(oneCrying)); },
             {"SetPigFlag(1)", "ShowPigCry()"}},
            {"SetPigLoc(6)",
             [=](ITarvekTable& t) { return t.SetPigLoc(6, At(sixCrying)); },
             0x3a,
             [=] { return Args(S(6), A(sixCrying)); },
             {"SetPigFlag(0)", "SetPigFlag(1)", "SetPigFlag(2)", "SetPigFlag(3)", "ShowPigCry()"}},
            {"SetPigLoc(null)",
             [](ITarvekTable& t) { return t.SetPigLoc(4, 0); },
             0x3a,
             [=] { return Args(S(4), A(none)); },
             {}},
            {"SetControlButtonVisible",
             [](ITarvekTable& t) { return t.SetControlButtonVisible(1); },
             0x3b,
             [=] { return Args(S(1)); },
             {}},
            {"SetListBitmap",
             [](ITarvekTable& t) { return t.SetListBitmap(1, 2, 3); },
             0x3c,
             [=] { return Args(A(Handle(1)), A(Handle(2)), A(Handle(3))); },
             {"SetListBitmaps(1,2,3)"}},
            {"PreTrick",
             [](ITarvekTable& t) { return t.PreTrick(); },
             0x3d,
             [=] { return Args(); },
             {}},
            {"NextTrick",
             [](ITarvekTable& t) { return t.NextTrick(); },
             0x3e,
             [=] { return Args(); },
             {}},
            {"SetAvactItem",
             [=](ITarvekTable& t) { return t.SetAvactItem(1, At(&avatar)); },
             0x3f,
             [=] { return Args(S(1), A(&avatar)); },
             {"SetAvactItem(1," + Hex(&avatar) + ")", "ShowFirstAvact(1)"}},
            {"SetAvactItem(no ids)",
             [=](ITarvekTable& t) { return t.SetAvactItem(1, At(&noOnesAvatar)); },
             0x3f,
             [=] { return Args(S(1), A(&noOnesAvatar)); },
             {"ShowFirstAvact(1)"}},
            {"SetAvactItem(4)",
             [=](ITarvekTable& t) { return t.SetAvactItem(4, At(&avatar)); },
             0x3f,
             [=] { return Args(S(4), A(&avatar)); },
             {}},
            {"PlayFlash(2,-1)",
             [=](ITarvekTable& t) { return t.PlayFlash(2, -1, At(&action), At(tip)); },
             0x41,
             [=] { return Args(S(2), S(-1), A(&action), A(tip)); },
             {"PlayFlash(2," + item + ",\"tip\")"}},
            {"PlayFlash(-1,-1)",
             [=](ITarvekTable& t) { return t.PlayFlash(-1, -1, At(&action), At(tip)); },
             0x41,
             [=] { return Args(S(-1), S(-1), A(&action), A(tip)); },
             {"PlayFlash(-1," + item + ",\"tip\")"}},
            {"PlayFlash(0,3)",
             [=](ITarvekTable& t) { return t.PlayFlash(0, 3, At(&action), 0); },
             0x41,
             [=] { return Args(S(0), S(3), A(&action), A(none)); },
             {"PlayFlash(3," + item + ",\"\")"}},
            {"PlayFlash(null)",
             [=](ITarvekTable& t) { return t.PlayFlash(0, 3, 0, At(tip)); },
             0x41,
             [=] { return Args(S(0), S(3), A(none), A(tip)); },
             {}},
        };
    }
};

}  // namespace

// Runs the same cases on a control that has no table yet. Each call, whatever its arguments, must
// return S_OK and leave the log empty, so a host may call methods in any order before
// initialising.
TEST_F(TableCallsTest, BeforeInitTableAvactEveryMethodSucceedsAndCallsNothing) {
    for (CCall& call : Cases()) {
        EXPECT_EQ(call.vtable(*table.Get()), S_OK) << call.name;
        // Cases with dispid 0 have no argument builder to call.
        if (call.dispid) {
            EXPECT_EQ(InvokeMethod(*table.Get(), call.dispid, call.args()), S_OK) << call.name;
        }
        EXPECT_EQ(TableCalls(), Calls{}) << call.name;
        // Cleared even after a failure, so that one stray line is reported for its own case and
        // not for all that follow.
        TableCalls().clear();
    }
    // An arbitrary start value: without a table GetHandNum must succeed and leave the caller's
    // variable alone, so 5 has to survive; a 0 would mean that it had been written.
    short count = 5;
    EXPECT_EQ(table->GetHandNum(&count), S_OK);
    EXPECT_EQ(count, 5);
}

// Compares the whole log, including its order, after each way of calling. All cases run one after
// another on a single control and table, and most run twice, so an expected list must hold
// whatever the earlier cases have left behind.
TEST_F(TableCallsTest, EveryMethodByVtableAndByDispatchCallsTheTableAlike) {
    // Leaves exactly one live table and an empty log, from which the first comparison starts.
    MakeTable();
    for (CCall& call : Cases()) {
        EXPECT_EQ(call.vtable(*table.Get()), S_OK) << call.name;
        EXPECT_EQ(TableCalls(), call.expected) << call.name << " by vtable";
        // The log must be empty again before the dispatch call, or its comparison would also see
        // the lines of the vtable call.
        TableCalls().clear();
        // A card* has no automation type, so these cases end after the vtable call.
        if (!call.dispid) continue;
        EXPECT_EQ(InvokeMethod(*table.Get(), call.dispid, call.args()), S_OK) << call.name;
        EXPECT_EQ(TableCalls(), call.expected) << call.name << " by IDispatch";
        TableCalls().clear();
    }
}

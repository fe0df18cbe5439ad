// Whole hands played three ways, through the control's vtable interfaces, through its IDispatch
// and on the rules engine itself: the answers and events of all three are the same.
#include "Pig.h"
#include "RecordingSink.h"
#include "TarvekTestSupport.h"

#include "AdviseToken.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

// The calls a host makes during a hand. Each implementation records its events in the
// transcript and, like the host, answers StartNewHand by starting the first trick inside it.
class CRules {
public:
    virtual ~CRules() = default;
    virtual void SetSubType(short subtype) = 0;
    virtual void StartDeal() = 0;
    // Card lists are taken by value here and below, so data() yields a writable pointer into a
    // private copy, and nothing a callee does to the array can reach the hands that PlayHand
    // keeps.
    virtual void AddCardsToMyHand(std::vector<card> cards) = 0;
    virtual void StartExpose() = 0;
    virtual void SetExposeCard(short loc, std::vector<exposeinfo> infos) = 0;
    virtual void StartOneHand(short head) = 0;
    virtual void StartOneTrick(short loc) = 0;
    virtual void SetRecvCards(short loc, short maxloc, short nextloc, std::vector<card> cards) = 0;
    virtual void SetMyReceiveCards(std::vector<card> cards) = 0;
    virtual short IsChuPai(std::vector<card> cards) = 0;
    virtual short Compare() = 0;
    virtual short GetNextPlayer() = 0;
    virtual short GetLeftNum() = 0;
    virtual short IsExpose() = 0;
    virtual short GetTrickNo() = 0;
    virtual short GetLastLocInOneTrick() = 0;
    // The automatic choice; "skipped" when no buffer was handed out at all.
    virtual std::vector<card> AutoSendCards(bool& skipped) = 0;

    // Events and PlayHand's own log lines go into this one list, so comparing two transcripts
    // checks not only the answers but also at which point between the questions each event
    // arrived.
    std::vector<std::string> transcript;

protected:
    void Record(const std::string& line) { transcript.push_back(line); }
};

// Writes each card as colour:value with a trailing space, so {1, 9} gives "1:9 " and an empty list
// gives an empty string.
std::string Text(const std::vector<card>& cards) {
    std::ostringstream out;
    for (const card& c : cards) out << c.m_nColor << ":" << c.m_nValue << " ";
    return out.str();
}

// The sink interface is inherited privately: only the class itself can turn this into an
// IRulesEvents pointer, as SetSubType does, and callers see nothing but CRules.
class CEngineRules : public CRules, private IRulesEvents {
public:
    // Has to be the first call on this object, since m_rules is null until it runs. Each call
    // makes a fresh engine, and the sink is attached before the subtype is set so that no event
    // can go unrecorded.
    void SetSubType(short subtype) override {
        m_rules = std::make_unique<CPig>();
        m_rules->SetEventSink(this);
        m_rules->SetSubType(subtype);
    }
    void StartDeal() override { m_rules->StartDeal(0, 0, 0); }
    void AddCardsToMyHand(std::vector<card> cards) override {
        m_rules->AddCardsToMyHand(static_cast<int16_t>(cards.size()), cards.data());
    }
    void StartExpose() override { m_rules->StartExpose(); }
    void SetExposeCard(short loc, std::vector<exposeinfo> infos) override {
        m_rules->SetExposeCard(loc, static_cast<int16_t>(infos.size()), infos.data());
    }
    void StartOneHand(short head) override { m_rules->StartOneHand(0, head); }
    void StartOneTrick(short loc) override { m_rules->StartOneTrick(loc); }
    void SetRecvCards(short loc, short maxloc, short nextloc, std::vector<card> cards) override {
        m_rules->SetRecvCards(loc, maxloc, nextloc, static_cast<int16_t>(cards.size()),
                              cards.data());
    }
    void SetMyReceiveCards(std::vector<card> cards) override {
        m_rules->SetMyReceiveCards(0, static_cast<int16_t>(cards.size()), cards.data());
    }
    short IsChuPai(std::vector<card> cards) override {
        return m_rules->IsChuPai(static_cast<int16_t>(cards.size()), cards.data());
    }
    short Compare() override { return m_rules->Compare(0); }
    short GetNextPlayer() override { return m_rules->GetNextPlayer(); }
    short GetLeftNum() override { return m_rules->GetLeftNum(); }
    short IsExpose() override { return m_rules->IsExpose(); }
    short GetTrickNo() override { return m_rules->GetTrickNo(); }
    short GetLastLocInOneTrick() override { return m_rules->GetLastLocInOneTrick(); }
    std::vector<card> AutoSendCards(bool& skipped) override {
        std::vector<card> chosen;
        // The engine reports with its bool result what the COM versions detect from an output
        // address that was left alone.
        skipped = !m_rules->AutoSendCards(chosen);
        return chosen;
    }

private:
    // Runs while m_rules->StartOneHand is still on the stack and calls back into the same engine.
    // The line is recorded first, so that StartNewTrick, raised from the nested call, follows it
    // in the transcript.
    void StartNewHand(int16_t firstloc) override {
        Record("StartNewHand " + std::to_string(firstloc));
        StartOneTrick(firstloc);
    }
    void StartNewTrick(int16_t loc) override { Record("StartNewTrick " + std::to_string(loc)); }
    void OnReceiveCards(int16_t maxloc, int16_t nextloc) override {
        Record("OnReceiveCards " + std::to_string(maxloc) + " " + std::to_string(nextloc));
    }

    std::unique_ptr<CPig> m_rules;
};

// Through the control's vtables; events through a connected sink.
class CVtableRules : public CRules {
public:
    CVtableRules() : m_control(CreateArithmetic()) {
        EXPECT_EQ(CreateComObjectRef(m_sink, DIID__IArithmeticEvents), S_OK);
        // The handler is installed before Advise connects the sink, so no event can arrive without
        // one. It captures this, so the object must stay at the address where it was built.
        m_sink.object->onEvent = [this](const CRecordedEvent& event) {
            std::string line;
            switch (event.dispid) {
                case DISPID_ARITHMETIC_STARTNEWHAND:
                    Record("StartNewHand " + std::to_string(event.args.at(0)));
                    // A virtual call: in CDispatchRules it goes out through Invoke by name, so the
                    // nested call made during an event is tested on the same path as the outer
                    // ones.
                    StartOneTrick(event.args.at(0));
                    return;
                case DISPID_ARITHMETIC_STARTNEWTRICK:
                    Record("StartNewTrick " + std::to_string(event.args.at(0)));
                    return;
                case DISPID_ARITHMETIC_ONRECEIVECARDS:
                    Record("OnReceiveCards " + std::to_string(event.args.at(0)) + " " +
                           std::to_string(event.args.at(1)));
                    return;
                default:
                    // The engine version never writes such a line, so an event with an unknown
                    // dispatch id makes the transcripts differ instead of passing unnoticed.
                    Record("unexpected event " + std::to_string(event.dispid));
            }
        };
        EXPECT_EQ(m_events.Advise(m_control.Get(), DIID__IArithmeticEvents, m_sink.owner.Get()),
                  S_OK);
    }
    void SetSubType(short subtype) override { Check(m_control->SetSubType(subtype)); }
    void StartDeal() override { Check(m_control->StartDeal(0, 0, 0)); }
    void AddCardsToMyHand(std::vector<card> cards) override {
        Check(m_control->AddCardsToMyHand(static_cast<short>(cards.size()), cards.data()));
    }
    void StartExpose() override { Check(m_control->StartExpose()); }
    void SetExposeCard(short loc, std::vector<exposeinfo> infos) override {
        // The array travels as an integer address. It points into infos, the by-value parameter,
        // which lives until the call has returned.
        Check(m_control->SetExposeCard(loc, static_cast<short>(infos.size()),
                                       reinterpret_cast<LONG_PTR>(infos.data())));
    }
    void StartOneHand(short head) override { Check(m_control->StartOneHand(0, head)); }
    void StartOneTrick(short loc) override { Check(m_control->StartOneTrick(loc)); }
    void SetRecvCards(short loc, short maxloc, short nextloc, std::vector<card> cards) override {
        Check(m_control->SetRecvCards(loc, maxloc, nextloc, static_cast<short>(cards.size()),
                                      cards.data()));
    }
    void SetMyReceiveCards(std::vector<card> cards) override {
        Check(m_control->SetMyReceiveCards(0, static_cast<short>(cards.size()), cards.data()));
    }
    short IsChuPai(std::vector<card> cards) override {
        // Starts at a value that would stand out in the "legal" line if the control returned
        // without writing an answer.
        short yes = -1;
        Check(m_control->IsChuPai(static_cast<short>(cards.size()), cards.data(), &yes, nullptr));
        return yes;
    }
    short Compare() override { return Get(&IArithmetic::Compare, 0); }
    short GetNextPlayer() override { return Get(&IArithmetic::GetNextPlayer); }
    short GetLeftNum() override { return Get(&IArithmetic::GetLeftNum); }
    short IsExpose() override { return Get(&IArithmetic::IsExpose); }
    short GetTrickNo() override { return Get(&IArithmetic::GetTrickNo); }
    short GetLastLocInOneTrick() override { return Get(&IArithmetic::GetLastLocInOneTrick); }
    std::vector<card> AutoSendCards(bool& skipped) override {
        // A marker that is neither null nor a plausible buffer, which lets TakeChosen tell
        // "address never written" from "null written".
        const LONG_PTR kUntouched = 0x5A5A;
        short count = -1;
        LONG_PTR address = kUntouched;
        Check(m_control->AutoSendCards(&count, &address));
        return TakeChosen(count, address, kUntouched, skipped);
    }

protected:
    static void Check(HRESULT hr) { EXPECT_EQ(hr, S_OK); }
    // Sorts the answer into three cases. Address still equal to the marker: skipped, and the count
    // must be 0. Null with count 0: asked, but nothing chosen. A buffer with count 2: two cards
    // are copied out and the buffer is released. Static and protected because the IDispatch
    // version ends in the same outputs.
    static std::vector<card> TakeChosen(short count, LONG_PTR address, LONG_PTR untouched,
                                        bool& skipped) {
        skipped = address == untouched;
        EXPECT_GE(count, 0);
        if (skipped) {
            EXPECT_EQ(count, 0);
            return {};
        }
        const card* buffer = reinterpret_cast<const card*>(address);
        EXPECT_EQ(buffer == nullptr, count == 0) << "a buffer exactly when cards were chosen";
        // The clamp keeps a negative count, already reported by the check above, from forming a
        // range that ends before it begins. Null with count 0 gives an empty vector.
        std::vector<card> chosen(buffer, buffer + std::max<short>(count, 0));
        // The caller owns the returned buffer and frees it with the COM task allocator, after the
        // cards have been copied. Passing null does nothing.
        CoTaskMemFree(reinterpret_cast<void*>(address));
        return chosen;
    }
    // A pointer to member has the type of the interface that declares the method, even when
    // written as &IArithmetic::Name. Hence one overload for methods inherited from ICommArithmetic
    // and another for those of IArithmetic itself. The -99 start value shows up in the transcript
    // if the output is never written.
    short Get(HRESULT (STDMETHODCALLTYPE ICommArithmetic::*method)(short*)) {
        short value = -99;
        Check((m_control.Get()->*method)(&value));
        return value;
    }
    short Get(HRESULT (STDMETHODCALLTYPE ICommArithmetic::*method)(short, short*), short argument) {
        short value = -99;
        Check((m_control.Get()->*method)(argument, &value));
        return value;
    }
    short Get(HRESULT (STDMETHODCALLTYPE IArithmetic::*method)(short*)) {
        short value = -99;
        Check((m_control.Get()->*method)(&value));
        return value;
    }

    // Members are destroyed in reverse order, so m_events goes first, while the sink and the
    // control it was advised with still exist. Keep it declared last.
    CInterfacePtr<IArithmetic> m_control;
    CComObjectRef<CRecordingSink> m_sink;
    CAdviseToken m_events;
};

// Through IDispatch by name for every method an automation client can call (the card arrays
// given as `card*` have no automation type and still go through the vtable).
class CDispatchRules : public CVtableRules {
public:
    void SetSubType(short subtype) override { Call(L"SetSubType", {CVariant::Short(subtype)}); }
    void StartDeal() override {
        Call(L"StartDeal", {CVariant::Short(0), CVariant::Short(0), CVariant::Short(0)});
    }
    void StartExpose() override { Call(L"StartExpose", {}); }
    void SetExposeCard(short loc, std::vector<exposeinfo> infos) override {
        Call(L"SetExposeCard",
             {CVariant::Short(loc), CVariant::Short(static_cast<short>(infos.size())),
              CVariant::Address(infos.data())});
    }
    void StartOneHand(short head) override {
        Call(L"StartOneHand", {CVariant::Short(0), CVariant::Short(head)});
    }
    void StartOneTrick(short loc) override { Call(L"StartOneTrick", {CVariant::Short(loc)}); }
    short Compare() override {
        short value = -99;
        Call(L"Compare", {CVariant::Short(0), CVariant::ShortOut(&value)});
        return value;
    }
    short GetNextPlayer() override { return GetByName(L"GetNextPlayer"); }
    short GetLeftNum() override { return GetByName(L"GetLeftNum"); }
    short IsExpose() override { return GetByName(L"IsExpose"); }
    short GetTrickNo() override { return GetByName(L"GetTrickNo"); }
    short GetLastLocInOneTrick() override { return GetByName(L"GetLastLocInOneTrick"); }
    std::vector<card> AutoSendCards(bool& skipped) override {
        const LONG_PTR kUntouched = 0x5A5A;
        short count = -1;
        LONG_PTR address = kUntouched;
        Call(L"AutoSendCards", {CVariant::ShortOut(&count), CVariant::AddressOut(&address)});
        return TakeChosen(count, address, kUntouched, skipped);
    }

private:
    // The answer comes back through the by-reference argument, as in the vtable signature, and not
    // through the result variant of Invoke.
    short GetByName(const wchar_t* name) {
        short value = -99;
        Call(name, {CVariant::ShortOut(&value)});
        return value;
    }
    // Looks the name up on each call and then invokes the id found. ASSERT_EQ leaves only this
    // function, and needs it to return void; after a failed lookup the caller goes on with its
    // untouched start values.
    void Call(const wchar_t* name, std::initializer_list<CVariant> argsInOrder) {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        ASSERT_EQ(m_control->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK)
            << testing::PrintToString(std::wstring(name));
        // DISPPARAMS wants the last argument first: SetExposeCard(loc, count, address) is passed
        // as address, count, loc. The variants in the initializer list live until the full call
        // expression ends, so they outlast Invoke.
        std::vector<VARIANT> args = ReversedArgs(argsInOrder);
        DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr,
                             static_cast<UINT>(args.size()), 0};
        CVariant result;
        // An index into the reversed array, so 0 in the failure message means the last argument of
        // the method.
        UINT badArgument = 0;
        EXPECT_EQ(m_control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                    result.Receive(), nullptr, &badArgument),
                  S_OK)
            << testing::PrintToString(std::wstring(name)) << " argument " << badArgument;
    }
};

// One card for each colour, so the colour alone identifies an exposed card in the exposeinfo
// entries built below.
const card kExposable[] = {{0, 11}, {1, 10}, {2, 14}, {3, 12}};

bool IsExposable(const card& c) {
    return std::any_of(std::begin(kExposable), std::end(kExposable), [&](const card& e) {
        return e.m_nColor == c.m_nColor && e.m_nValue == c.m_nValue;
    });
}

// One hand from the local player's side, from a shuffled deck; everything asked is logged.
void PlayHand(CRules& rules, unsigned seed) {
    std::vector<card> deck;
    for (int32_t color = 0; color < 4; ++color)
        for (int32_t value = 2; value <= 14; ++value) deck.push_back({color, value});
    std::mt19937 random(seed);
    // A Fisher-Yates shuffle driven by the seed alone. All random draws, here and for the exposes
    // and the leader, happen before the first card is played and don't depend on any answer, so
    // the three implementations get the same deal.
    for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[random() % (i + 1)]);
    std::vector<card> hands[4];
    // Deals in turn: 52 cards make 13 for each seat. Seat 0 is the local player, and only its hand
    // is given to the rules.
    for (size_t i = 0; i < deck.size(); ++i) hands[i % 4].push_back(deck[i]);
    auto log = [&](const std::string& line) { rules.transcript.push_back(line); };

    rules.SetSubType(1);
    rules.StartDeal();
    rules.AddCardsToMyHand(hands[0]);
    rules.StartExpose();
    // Every seat exposes what it holds of the four exposable cards when the seed says so.
    for (short loc = 0; loc < 4; ++loc) {
        std::vector<exposeinfo> infos;
        for (const card& c : hands[loc])
            if (IsExposable(c) && (random() % 2))
                infos.push_back({static_cast<int16_t>(c.m_nColor), 1});
        // A seat with nothing to expose makes no call, so a count of 0 is never sent.
        if (!infos.empty()) rules.SetExposeCard(loc, infos);
    }
    log("IsExpose " + std::to_string(rules.IsExpose()) + " left " +
        std::to_string(rules.GetLeftNum()));

    short leader = static_cast<short>(random() % 4);
    rules.StartOneHand(leader);  // the first trick starts inside the event
    for (int trick = 0; trick < 13; ++trick) {
        // Trick 0 was already started by the StartNewHand handler. Starting it again here would
        // break the count of 13 tricks checked in the test.
        if (trick > 0) rules.StartOneTrick(leader);
        // No card has colour -1 and the lowest value is 2, so the first card played always sets
        // the led colour and becomes the best so far.
        int32_t ledColor = -1;
        short winner = -1;
        int32_t best = 0;
        for (int turn = 0; turn < 4; ++turn) {
            short loc = static_cast<short>((leader + turn) % 4);
            // The fourth play has no successor. With leader 2 the seats are 2, 3, 0, 1 and next is
            // 3, 0, 1, -1.
            short next = turn == 3 ? -1 : static_cast<short>((loc + 1) % 4);
            std::vector<card>& hand = hands[loc];
            card play;
            if (loc == 0) {
                std::string legal = "legal ";
                // Asks about each card on its own, giving one answer per card in hand order, so a
                // single differing verdict shows up in the line.
                for (const card& c : hand) legal += std::to_string(rules.IsChuPai({c}));
                log(legal);
                bool skipped = false;
                std::vector<card> chosen = rules.AutoSendCards(skipped);
                log("auto " + Text(chosen) + (skipped ? "skipped" : ""));
                // The implementation's own choice is really played, so a different choice also
                // changes the rest of the hand. When nothing is chosen, the last card in hand
                // keeps the game going.
                play = chosen.empty() ? hand.back() : chosen.front();
                // The questions that follow are asked between handing over the own play and its
                // SetRecvCards, a state that the log after the trick can't show.
                rules.SetMyReceiveCards({play});
                log("compare " + std::to_string(rules.Compare()) + " next " +
                    std::to_string(rules.GetNextPlayer()) + " chupai " +
                    std::to_string(rules.IsChuPai({play})));
            } else {
                // The others follow suit with their lowest card of the led colour, else their
                // lowest.
                auto pick =
                    std::min_element(hand.begin(), hand.end(), [&](const card& a, const card& b) {
                        // Cards of the led colour sort before all others, then lower values first.
                        // With colour 1 led, a hand of 0:2, 1:9, 1:5 gives 1:5. When this seat
                        // leads, ledColor is still -1, nothing follows, and the lowest card of the
                        // hand is taken.
                        bool aFollows = a.m_nColor == ledColor, bFollows = b.m_nColor == ledColor;
                        if (aFollows != bFollows) return aFollows;
                        return a.m_nValue < b.m_nValue;
                    });
                play = *pick;
            }
            // play is a copy, so it stays valid after the removal. The card must be present in the
            // hand, because erase needs an iterator to a real element.
            hand.erase(std::find_if(hand.begin(), hand.end(), [&](const card& c) {
                return c.m_nColor == play.m_nColor && c.m_nValue == play.m_nValue;
            }));
            if (turn == 0) ledColor = play.m_nColor;
            // Only the led colour can win: after 1:9, a 2:14 changes nothing, while a 1:12 takes
            // the lead. This runs before SetRecvCards so that the seat passed as maxloc already
            // takes the current card into account.
            if (play.m_nColor == ledColor && play.m_nValue > best) {
                best = play.m_nValue;
                winner = loc;
            }
            rules.SetRecvCards(loc, winner, next, {play});
        }
        log("trick " + std::to_string(rules.GetTrickNo()) + " last " +
            std::to_string(rules.GetLastLocInOneTrick()) + " next " +
            std::to_string(rules.GetNextPlayer()) + " left " + std::to_string(rules.GetLeftNum()));
        // Asks for an automatic choice once more when the local player closed the trick. Only
        // whether it was skipped is logged; the returned cards are not played.
        if (rules.GetLastLocInOneTrick() == 0) {
            bool skipped = false;
            rules.AutoSendCards(skipped);
            log(std::string("after own fourth play ") + (skipped ? "skipped" : "chosen"));
        }
        leader = winner;
    }
}

}  // namespace

TEST(HandTranscript, ControlThroughVtableAndDispatchAgreesWithTheEngine) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // New objects for each seed, so transcripts start empty and no state carries over from the
        // hand before.
        CEngineRules engine;
        CVtableRules vtable;
        CDispatchRules dispatch;
        PlayHand(engine, seed);
        PlayHand(vtable, seed);
        PlayHand(dispatch, seed);
        // Guards against transcripts that agree only because little was recorded. The events
        // checked below already come to 1 + 13 + 52 = 66 lines.
        ASSERT_GT(engine.transcript.size(), 60u);
        auto starting = [&](const std::string& prefix) {
            // rfind with position 0 can match only at the start of the line, which makes it a
            // prefix test. Counting in the engine's transcript is enough, as the other two must
            // equal it.
            return std::count_if(
                engine.transcript.begin(), engine.transcript.end(),
                [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        };
        EXPECT_EQ(starting("StartNewHand "), 1);
        EXPECT_EQ(starting("StartNewTrick "), 13);
        EXPECT_EQ(starting("OnReceiveCards "), 52);
        EXPECT_EQ(vtable.transcript, engine.transcript) << "seed " << seed;
        EXPECT_EQ(dispatch.transcript, engine.transcript) << "seed " << seed;
    }
}

// CArithmetic: the COM methods of the rules control, each a conversion and one engine call.
#include "Arithmetic.h"

#include <objbase.h>
#include <olectl.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace {

// Card and expose arrays whose address travels in a pointer-sized integer.
const card* CardsAt(LONG_PTR address) { return reinterpret_cast<const card*>(address); }

}  // namespace

CArithmetic::CArithmetic()
    : CControlBase(CLSID_Arithmetic),
      CControlInterfaces(*this, CLSID_Arithmetic, DIID__IArithmeticEvents, IID_IArithmetic),
      m_propertyNotify(*this, IID_IPropertyNotifySink) {
    // Done in the body because the connection point has to be constructed before it can be added.
    AddConnectionPoint(m_propertyNotify);
}

CArithmetic::~CArithmetic() = default;

// Looks in three places in turn, and the order matters: IDispatch is answered here, so automation
// callers get the dispatch side of IArithmetic before the control's own interfaces or the base are
// asked. The cast picks one particular base, since the object has several that could serve as
// IUnknown.
IUnknown* CArithmetic::FindInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_IArithmetic) || IsEqualIID(iid, IID_ICommArithmetic) ||
        IsEqualIID(iid, IID_IDispatch))
        return static_cast<IArithmetic*>(this);
    if (IUnknown* found = FindControlInterface(iid)) return found;
    return CControlBase::FindInterface(iid);
}

// Takes things down from the outside in: listeners are disconnected first, then the engine loses
// its sink so that it cannot call back into this object while being destroyed, and the base class
// comes last. Retired engines need no such step, as SetSubType cleared their sinks when it retired
// them.
void CArithmetic::FinalRelease() {
    UnadviseAllPoints();
    if (m_pPokeArithmetic) m_pPokeArithmetic->SetEventSink(nullptr);
    m_pPokeArithmetic.reset();
    m_retiredRules.clear();
    CControlBase::FinalRelease();
}

// Common path of the methods that need the engine: checks that there is one, counts the nesting
// and runs body on it. Suppose an event handler calls SetSubType during a call: the depth is 1, so
// the old engine moves to m_retiredRules and the outer body finishes on it. A further method
// called from that handler runs on the new engine at depth 2 and returns to 1; the old engine is
// freed when the outer call brings the depth to 0.
template <class Body>
HRESULT CArithmetic::WithRules(const char* method, Body&& body) {
    return GuardComMethod(IID_IArithmetic, [&]() -> HRESULT {
        // Before the first SetSubType a call succeeds without running body. Output arguments are
        // then left unwritten and null pointers go unreported, so S_OK alone does not tell a
        // caller that a value was stored.
        if (!m_pPokeArithmetic) {
            OutputDebugStringA(
                ("tarvek: " + std::string(method) + " before SetSubType: ignored\n").c_str());
            return S_OK;
        }
        // The engine object is held by the call: an event handler's SetSubType retires it
        // instead of deleting it under the running call.
        CPig& rules = *m_pPokeArithmetic;
        ++m_callDepth;
        HRESULT hr = S_OK;
        try {
            // Lets one helper serve both kinds of body: a void one yields S_OK, while one that
            // returns an HRESULT has it passed on.
            if constexpr (std::is_void_v<decltype(body(rules))>)
                body(rules);
            else
                hr = body(rules);
        } catch (...) {
            // The count must come down on this path too; otherwise it would never reach 0 again
            // and retired engines would pile up. They are not freed here but when a later
            // outermost call returns normally.
            --m_callDepth;
            throw;
        }
        // Only the outermost call may free retired engines, because an enclosing call may still be
        // running on one of them.
        if (--m_callDepth == 0) m_retiredRules.clear();
        return hr;
    });
}

// Passes the notification on as an event with short arguments, as do the two methods below. A
// listener may call back into the control before the event returns, which is the nesting that
// WithRules counts.
void CArithmetic::StartNewHand(int16_t firstloc) {
    Events().FireShorts(DISPID_ARITHMETIC_STARTNEWHAND, {firstloc});
}

void CArithmetic::StartNewTrick(int16_t loc) {
    Events().FireShorts(DISPID_ARITHMETIC_STARTNEWTRICK, {loc});
}

void CArithmetic::OnReceiveCards(int16_t maxloc, int16_t nextloc) {
    Events().FireShorts(DISPID_ARITHMETIC_ONRECEIVECARDS, {maxloc, nextloc});
}

// Does not use WithRules, because it has to work while there is no engine yet. The new engine is
// completely set up before the old one is touched, so an exception during the setup leaves the
// previous engine in place.
STDMETHODIMP CArithmetic::SetSubType(short subtype) {
    return GuardComMethod(IID_IArithmetic, [&] {
        auto fresh = std::make_unique<CPig>();
        fresh->SetEventSink(this);
        fresh->SetSubType(subtype);
        if (m_pPokeArithmetic) {
            // Without its sink a replaced engine that is still finishing a call can no longer
            // raise events through this object, so they do not mix with those of the new engine.
            m_pPokeArithmetic->SetEventSink(nullptr);
            // Kept while a call is running. At depth 0 the pointer is not moved away, and the
            // assignment below deletes the old engine at once.
            if (m_callDepth > 0) m_retiredRules.push_back(std::move(m_pPokeArithmetic));
        }
        m_pPokeArithmetic = std::move(fresh);
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::Compare(short myloc, short* whobigger) {
    return WithRules("Compare", [&](CPig& rules) -> HRESULT {
        // Checked before the engine is asked, so a call with a null output pointer has no effect
        // on it. The other methods that return a value follow the same pattern.
        if (!whobigger) return E_POINTER;
        *whobigger = rules.Compare(myloc);
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::IsChuPai(short count, card* cards, short* yes_no, short*) {
    return WithRules("IsChuPai", [&](CPig& rules) -> HRESULT {
        if (!yes_no) return E_POINTER;
        *yes_no = rules.IsChuPai(count, cards);  // isshuaipai is not written
        return S_OK;
    });
}

// Forwards to a void engine method, so the result is S_OK unless something throws. This holds for
// the other setters as well: the engine has no return value with which to refuse an argument.
STDMETHODIMP CArithmetic::StartOneHand(short trump_color, short head) {
    return WithRules("StartOneHand", [&](CPig& rules) { rules.StartOneHand(trump_color, head); });
}

STDMETHODIMP CArithmetic::AddCardsToMyHand(short num, card* cards) {
    // The count and the pointer are handed over unchecked, so num must match the array that cards
    // points to.
    return WithRules("AddCardsToMyHand", [&](CPig& rules) { rules.AddCardsToMyHand(num, cards); });
}

STDMETHODIMP CArithmetic::StartOneTrick(short loc) {
    return WithRules("StartOneTrick", [&](CPig& rules) { rules.StartOneTrick(loc); });
}

STDMETHODIMP CArithmetic::SetRecvCards(short loc, short maxloc, short nextloc, short num,
                                       card* cards) {
    return WithRules("SetRecvCards",
                     [&](CPig& rules) { rules.SetRecvCards(loc, maxloc, nextloc, num, cards); });
}

STDMETHODIMP CArithmetic::ExitOneTrick() {
    return WithRules("ExitOneTrick", [&](CPig& rules) { rules.ExitOneTrick(); });
}

STDMETHODIMP CArithmetic::ExitOneHand(short trump, short realbanker, short nobanker_trump) {
    return WithRules("ExitOneHand",
                     [&](CPig& rules) { rules.ExitOneHand(trump, realbanker, nobanker_trump); });
}

STDMETHODIMP CArithmetic::StartDeal(short trump, short banker, short detailbanker) {
    return WithRules("StartDeal",
                     [&](CPig& rules) { rules.StartDeal(trump, banker, detailbanker); });
}

STDMETHODIMP CArithmetic::ExitDeal() {
    return WithRules("ExitDeal", [&](CPig& rules) { rules.ExitDeal(); });
}

STDMETHODIMP CArithmetic::GetNextPlayer(short* loc) {
    return WithRules("GetNextPlayer", [&](CPig& rules) -> HRESULT {
        if (!loc) return E_POINTER;
        *loc = rules.GetNextPlayer();
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::SetMyReceiveCards(short loc, short num, card* cards) {
    return WithRules("SetMyReceiveCards",
                     [&](CPig& rules) { rules.SetMyReceiveCards(loc, num, cards); });
}

// The array comes as an address in an integer. LONG_PTR is as wide as a pointer in both 32-bit and
// 64-bit builds, so no part of it is lost. The array remains the caller's and has to be valid
// during the call.
STDMETHODIMP CArithmetic::DeleteCardsFromMyHand(short count, LONG_PTR cards) {
    return WithRules("DeleteCardsFromMyHand",
                     [&](CPig& rules) { rules.DeleteCardsFromMyHand(count, CardsAt(cards)); });
}

// Has three successful outcomes: the engine declines (count 0, cards untouched), it chooses
// nothing (count 0, cards 0), or it chooses cards (count and the address of a new buffer). In the
// last case the buffer belongs to the caller, who releases it with CoTaskMemFree. A caller should
// therefore look at count before using cards.
STDMETHODIMP CArithmetic::AutoSendCards(short* count, LONG_PTR* cards) {
    return WithRules("AutoSendCards", [&](CPig& rules) -> HRESULT {
        if (!count || !cards) return E_POINTER;
        std::vector<card> chosen;
        if (!rules.AutoSendCards(chosen)) {
            *count = 0;  // skipped: no buffer, the cards argument stays as it was
            return S_OK;
        }
        *count = 0;
        if (chosen.empty()) {
            *cards = 0;  // nothing chosen: no buffer is handed out
            return S_OK;
        }
        // The COM task allocator is used because the memory is freed on the other side of the
        // interface. Three chosen cards take 3 * sizeof(card) bytes and are reported as count 3.
        void* buffer = CoTaskMemAlloc(chosen.size() * sizeof(card));
        // The count is already 0 at this point, so a failed allocation leaves no count that
        // promises cards.
        if (!buffer) return E_OUTOFMEMORY;
        std::memcpy(buffer, chosen.data(), chosen.size() * sizeof(card));
        *cards = reinterpret_cast<LONG_PTR>(buffer);
        *count = static_cast<short>(chosen.size());
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::SetPlayerScores(LONG gamescore, LONG wins, LONG losts, LONG equals) {
    return WithRules("SetPlayerScores",
                     [&](CPig& rules) { rules.SetPlayerScores(gamescore, wins, losts, equals); });
}

// Does not go through WithRules, so it gives the same answer with or without an engine, logs
// nothing and accepts null pointers.
STDMETHODIMP CArithmetic::GetPlayerScores(LONG*, LONG*, LONG*, LONG*) {
    return S_OK;  // writes nothing
}

STDMETHODIMP CArithmetic::GetHandNo(short* handno) {
    return WithRules("GetHandNo", [&](CPig& rules) -> HRESULT {
        if (!handno) return E_POINTER;
        *handno = rules.GetHandNo();
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::SetRecvCardsInRecover(short loc, short maxloc, short nextloc, short num,
                                                card* cards) {
    // Passes the same five values in the same order as SetRecvCards, but to a separate engine
    // method; the two are not interchangeable.
    return WithRules("SetRecvCardsInRecover", [&](CPig& rules) {
        rules.SetRecvCardsInRecover(loc, maxloc, nextloc, num, cards);
    });
}

STDMETHODIMP CArithmetic::SetTrickNo(short trickno, short firstloc) {
    return WithRules("SetTrickNo", [&](CPig& rules) { rules.SetTrickNo(trickno, firstloc); });
}

STDMETHODIMP CArithmetic::GetTrickNo(short* trickno) {
    return WithRules("GetTrickNo", [&](CPig& rules) -> HRESULT {
        if (!trickno) return E_POINTER;
        *trickno = rules.GetTrickNo();
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::SetHandNo(short handno) {
    return WithRules("SetHandNo", [&](CPig& rules) { rules.SetHandNo(handno); });
}

STDMETHODIMP CArithmetic::GetLastLocInOneTrick(short* loc) {
    return WithRules("GetLastLocInOneTrick", [&](CPig& rules) -> HRESULT {
        if (!loc) return E_POINTER;
        *loc = rules.GetLastLocInOneTrick();
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::SetFirstLocInRecover(short loc) {
    return WithRules("SetFirstLocInRecover", [&](CPig& rules) { rules.SetFirstLocInRecover(loc); });
}

// Like GetPlayerScores, it ignores its argument and needs no engine, so the caller's variable
// keeps the value it had.
STDMETHODIMP CArithmetic::GetDealStatus(short*) {
    return S_OK;  // writes nothing
}

STDMETHODIMP CArithmetic::AddCardsToMyHandWithoutShow(short num, card* cards) {
    return WithRules("AddCardsToMyHandWithoutShow",
                     [&](CPig& rules) { rules.AddCardsToMyHandWithoutShow(num, cards); });
}

STDMETHODIMP CArithmetic::SetLastLocInOneTrick(short loc) {
    return WithRules("SetLastLocInOneTrick", [&](CPig& rules) { rules.SetLastLocInOneTrick(loc); });
}

STDMETHODIMP CArithmetic::SetMaxLocInOneTrick(short loc) {
    return WithRules("SetMaxLocInOneTrick", [&](CPig& rules) { rules.SetMaxLocInOneTrick(loc); });
}

STDMETHODIMP CArithmetic::IsShowChoice(short loc, short* isShowChoice) {
    return WithRules("IsShowChoice", [&](CPig& rules) -> HRESULT {
        if (!isShowChoice) return E_POINTER;
        *isShowChoice = rules.IsShowChoice(loc);
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::DeleteAllFromMyHand() {
    return WithRules("DeleteAllFromMyHand", [&](CPig& rules) { rules.DeleteAllFromMyHand(); });
}

STDMETHODIMP CArithmetic::StartExpose() {
    return WithRules("StartExpose", [&](CPig& rules) { rules.StartExpose(); });
}

STDMETHODIMP CArithmetic::StartOneHandInRecover() {
    return WithRules("StartOneHandInRecover", [&](CPig& rules) { rules.StartOneHandInRecover(); });
}

STDMETHODIMP CArithmetic::IsExpose(short* isExpose) {
    return WithRules("IsExpose", [&](CPig& rules) -> HRESULT {
        if (!isExpose) return E_POINTER;
        *isExpose = rules.IsExpose();
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::GetLeftNum(short* num) {
    return WithRules("GetLeftNum", [&](CPig& rules) -> HRESULT {
        if (!num) return E_POINTER;
        *num = rules.GetLeftNum();
        return S_OK;
    });
}

STDMETHODIMP CArithmetic::SetSendedColor(short num, LONG_PTR color) {
    return WithRules("SetSendedColor", [&](CPig& rules) {
        // color is the address of num consecutive 16-bit values, not a colour itself.
        rules.SetSendedColor(num, reinterpret_cast<const int16_t*>(color));
    });
}

STDMETHODIMP CArithmetic::SetExposeCard(short loc, short num, LONG_PTR infos) {
    return WithRules("SetExposeCard", [&](CPig& rules) {
        // infos is the address of an array of exposeinfo records, with num as its length. The cast
        // cannot check the type, so the caller's layout must match that structure exactly.
        rules.SetExposeCard(loc, num, reinterpret_cast<const exposeinfo*>(infos));
    });
}

STDMETHODIMP CArithmetic::SetFirstSend(short firstcolor) {
    return WithRules("SetFirstSend", [&](CPig& rules) { rules.SetFirstSend(firstcolor); });
}

// Hands over the trick number together with its first seat, in the same order as SetTrickNo,
// through the engine's own method for recovery.
STDMETHODIMP CArithmetic::StartOneTrickInRecover(short trickno, short firstloc) {
    return WithRules("StartOneTrickInRecover",
                     [&](CPig& rules) { rules.StartOneTrickInRecover(trickno, firstloc); });
}

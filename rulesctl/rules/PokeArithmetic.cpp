// The host's operations on the rules state: the hand, the trick records, the exposed cards.
#include "PokeArithmetic.h"

#include <algorithm>

namespace {

// Shared gate for the host's arrays: a null pointer or a count of zero or less is refused before
// anything is read.
bool IsCount(int16_t num, const void* items) { return num > 0 && items != nullptr; }

}  // namespace

// --- Hand of the local player ---

void CPokeArithmetic::StartDeal(int16_t, int16_t, int16_t) { DeleteAllFromMyHand(); }

void CPokeArithmetic::DeleteAllFromMyHand() {
    m_vecMyCards.clear();
    m_vecMyGroups.clear();
}

// The groups are rebuilt later, by StartOneHand (or its recovery form).
void CPokeArithmetic::AddCardsToMyHand(int16_t num, const card* cards) {
    if (!IsCount(num, cards)) return;
    // Appends unsorted to what is already held, so m_vecMyGroups does not match the hand until it
    // is rebuilt.
    m_vecMyCards.insert(m_vecMyCards.end(), cards, cards + num);
}

void CPokeArithmetic::AddCardsToMyHandWithoutShow(int16_t, const card*) {}

void CPokeArithmetic::DeleteCardsFromMyHand(int16_t count, const card* cards) {
    if (IsCount(count, cards)) {
        // Each entry takes out at most one equal card, so two copies must be listed twice; a card
        // not held is ignored.
        for (int16_t i = 0; i < count; ++i) RemoveOneFromMyCards(cards[i]);
    }
    RebuildMyGroups();
}

int16_t CPokeArithmetic::GetLeftNum() const {
    // Clamped before narrowing, so a huge hand cannot turn into a negative count.
    return static_cast<int16_t>(std::min<size_t>(m_vecMyCards.size(), INT16_MAX));
}

int16_t CPokeArithmetic::IsExpose() const {
    for (const card& c : m_vecMyCards) {
        if (IsExposableCard(c.m_nColor, c.m_nValue)) return 1;
    }
    return 0;
}

// --- Hand and trick ---

void CPokeArithmetic::StartOneHand(int16_t, int16_t head) {
    if (!IsValidLocOrNone(head)) return;
    m_nFirstLoc = head;
    RebuildMyGroups();
    m_nSendedColor.fill(0);
    // Fired last, so a handler that calls back finds the new hand's state already set.
    if (m_pEvents) m_pEvents->StartNewHand(head);
}

// Unlike StartOneHand, this leaves m_nFirstLoc alone and fires no event; SetFirstLocInRecover
// supplies the leader.
void CPokeArithmetic::StartOneHandInRecover() {
    RebuildMyGroups();
    m_nSendedColor.fill(0);
}

void CPokeArithmetic::StartOneTrick(int16_t loc) {
    if (!IsValidLocOrNone(loc)) return;
    ClearTrickRecords();
    m_nFirstLoc = loc;
    // The leader stands as winner until a recorded play names another. ClearTrickRecords resets
    // neither location, so both are set here.
    m_nMaxLoc = loc;
    ++m_nTrickNo;
    if (m_pEvents) m_pEvents->StartNewTrick(loc);
}

void CPokeArithmetic::StartOneTrickInRecover(int16_t trickno, int16_t firstloc) {
    if (!IsValidLocOrNone(firstloc)) return;
    ClearTrickRecords();
    m_nFirstLoc = firstloc;
    m_nMaxLoc = firstloc;
    // Takes the restored number as it is instead of counting up, and fires no event.
    m_nTrickNo = trickno;
}

void CPokeArithmetic::SetRecvCards(int16_t loc, int16_t maxloc, int16_t nextloc, int16_t num,
                                   const card* cards) {
    if (!IsValidLoc(loc) || !IsValidLocOrNone(maxloc) || !IsCount(num, cards)) return;
    m_vecRecvCards[loc].assign(cards, cards + num);
    m_vecRecvGroups[loc].clear();
    if (m_nRecvNum == 0) {
        // The first play of a trick marks its colour as led; a colour led for the first time in
        // this hand is also remembered as this trick's m_nFirstSend (the expose rule reads both).
        const int32_t color = cards[0].m_nColor;
        if (IsRealColor(color)) {
            // Must run before the mark below, or no colour would ever look new. For a first heart
            // lead (colour 2), m_nFirstSend becomes 2 and the mark 1, so IsColorSended(2) stays
            // false until the next trick clears m_nFirstSend.
            if (m_nSendedColor[color] != 1) m_nFirstSend = static_cast<int16_t>(color);
            m_nSendedColor[color] = 1;
        }
    }
    MakeGroups(m_vecRecvCards[loc], m_vecRecvGroups[loc]);
    // Location 0 is the local player, whose hand shrinks only once the play is recorded.
    if (loc == 0) RemoveSentFromMyCards();
    ++m_nRecvNum;
    m_nMaxLoc = maxloc;
    // The count already includes this play, so the last location is set by the play that completes
    // the trick. When it is 0, AutoSendCards skips its choice.
    if (m_nRecvNum == kLocCount) m_nLastLoc = loc;
    if (m_pEvents) m_pEvents->OnReceiveCards(maxloc, nextloc);
}

void CPokeArithmetic::SetRecvCardsInRecover(int16_t loc, int16_t maxloc, int16_t, int16_t num,
                                            const card* cards) {
    // Restores a play without marking its colour, removing cards from the hand, setting m_nLastLoc
    // or firing an event; separate setters restore the marks and locations.
    if (!IsValidLoc(loc) || !IsValidLocOrNone(maxloc) || !IsCount(num, cards)) return;
    m_vecRecvGroups[loc].clear();
    m_nMaxLoc = maxloc;
    m_vecRecvCards[loc].assign(cards, cards + num);
    ++m_nRecvNum;
    MakeGroups(m_vecRecvCards[loc], m_vecRecvGroups[loc]);
}

// The host records here the cards the local player is about to play, before Compare/IsChuPai.
void CPokeArithmetic::SetMyReceiveCards(int16_t loc, int16_t num, const card* cards) {
    if (!IsValidLoc(loc) || !IsCount(num, cards)) return;
    m_vecRecvCards[loc].assign(cards, cards + num);
    // Old groups would no longer match the cards; IsMyCardsBigger builds those of location 0
    // itself. m_nRecvNum stays put, since this play has not been made yet.
    m_vecRecvGroups[loc].clear();
}

int16_t CPokeArithmetic::GetNextPlayer() const { return m_nRecvNum < kLocCount - 1 ? 1 : kNoLoc; }

// --- Judgements ---

int16_t CPokeArithmetic::IsChuPai(int16_t count, const card* cards) {
    std::vector<card> play;
    // A refused count leaves the play empty, which IsValidChuPai rejects both when leading and
    // when following, so the answer is 0.
    if (IsCount(count, cards)) play.assign(cards, cards + count);
    std::vector<cardgroup> groups;
    MakeGroups(play, groups);
    return IsValidChuPai(play, groups) ? 1 : 0;
}

// The result is the location that would be winning: 0 for the local player, otherwise the present
// winner. A negative m_nMaxLoc is never returned, because IsMyCardsBigger is then true.
int16_t CPokeArithmetic::Compare(int16_t) { return IsMyCardsBigger() ? 0 : m_nMaxLoc; }

// --- Exposed cards ---

void CPokeArithmetic::StartExpose() { m_vecExpose.clear(); }

// Entries of every seat accumulate until the next StartExpose; an entry whose colour names no
// colour (the host's "none", -1) can bar no card and is not kept.
void CPokeArithmetic::SetExposeCard(int16_t, int16_t num, const exposeinfo* infos) {
    if (!IsCount(num, infos)) return;
    for (int16_t i = 0; i < num; ++i) {
        if (IsRealColor(infos[i].m_nColor)) m_vecExpose.push_back(infos[i]);
    }
}

// --- Setters used when a hand is restored ---

void CPokeArithmetic::SetSendedColor(int16_t num, const int16_t* color) {
    // All colours are restored together or none; a partial table is refused.
    if (num != kColorCount || color == nullptr) return;
    std::copy(color, color + kColorCount, m_nSendedColor.begin());
}

void CPokeArithmetic::SetFirstSend(int16_t firstcolor) {
    // Any negative value is stored as -1, meaning no colour; a value past the last colour leaves
    // the field unchanged.
    if (firstcolor < 0)
        m_nFirstSend = -1;
    else if (IsRealColor(firstcolor))
        m_nFirstSend = firstcolor;
}

void CPokeArithmetic::SetMaxLocInOneTrick(int16_t loc) {
    if (IsValidLocOrNone(loc)) m_nMaxLoc = loc;
}

void CPokeArithmetic::SetLastLocInOneTrick(int16_t loc) {
    if (IsValidLocOrNone(loc)) m_nLastLoc = loc;
}

void CPokeArithmetic::SetFirstLocInRecover(int16_t loc) {
    if (IsValidLocOrNone(loc)) m_nFirstLoc = loc;
}

void CPokeArithmetic::SetTrickNo(int16_t trickno, int16_t) { m_nTrickNo = trickno; }

const std::vector<card>& CPokeArithmetic::GetRecvCards(int loc) const {
    // Static, so the returned reference stays valid after the call for a location out of range.
    static const std::vector<card> kNone;
    return IsValidLoc(loc) ? m_vecRecvCards[loc] : kNone;
}

const std::vector<cardgroup>& CPokeArithmetic::GetRecvGroups(int loc) const {
    static const std::vector<cardgroup> kNone;
    return IsValidLoc(loc) ? m_vecRecvGroups[loc] : kNone;
}

// --- Helpers ---

void CPokeArithmetic::RebuildMyGroups() {
    // MakeGroups merges into what the list holds, so without this a pair counted as 2 would become
    // 4.
    m_vecMyGroups.clear();
    MakeGroups(m_vecMyCards, m_vecMyGroups);
    SortDescending(m_vecMyGroups);
}

void CPokeArithmetic::SortMyCards() { SortDescending(m_vecMyCards); }

void CPokeArithmetic::RemoveSentFromMyCards() {
    // Reads the play just stored for location 0, so that must be assigned first; the groups are
    // rebuilt once, after all removals.
    for (const card& c : m_vecRecvCards[0]) RemoveOneFromMyCards(c);
    RebuildMyGroups();
}

void CPokeArithmetic::ClearTrickRecords() {
    for (auto& cards : m_vecRecvCards) cards.clear();
    for (auto& groups : m_vecRecvGroups) groups.clear();
    m_nRecvNum = 0;
    m_nLastLoc = kNoLoc;
    // Forgetting the colour here lets the expose rule treat it as sent from the next trick on;
    // m_nSendedColor keeps its marks for the whole hand.
    m_nFirstSend = -1;
}

bool CPokeArithmetic::RemoveOneFromMyCards(const card& c) {
    auto found = std::find_if(m_vecMyCards.begin(), m_vecMyCards.end(), [&](const card& mine) {
        return IsSameCard(ToGroup(mine), ToGroup(c));
    });
    if (found == m_vecMyCards.end()) return false;
    // Erases a single copy and keeps the order of the rest, so a sorted hand stays sorted.
    m_vecMyCards.erase(found);
    return true;
}

// The trick history and the review operations.
#include "TrickReview.h"

#include <algorithm>
#include <string>

#include "GbkText.h"
#include "ReviewTexts.h"

namespace {
// Looks back over play in two ways: the history of tricks, shown on the score board, and the
// review of a stored hand, replayed on the table. LoadReview fills the play list that the review's
// step and trick moves walk, and SaveOneHand stores that same list. Both ways share
// m_nHistoryTrick: a 1-based index into the history for one, a trick number matched against the
// plays for the other.
constexpr size_t kNameBytes = 31;
constexpr int kMaxSeats = 4;
constexpr CPlayLineStyle kHistoryLineStyle = {10, 25, 2, 0, 0};
constexpr CPlayLineStyle kReviewHandLineStyle = {10, 0, 2, 1, 1};
constexpr char kNoName[] = " ";

// strnlen bounds the read, since a nickname that fills its array has no terminator. No person
// gives a single blank.
std::string NameOf(const CPersonRecord* person) {
    if (person == nullptr) return kNoName;
    return GbkTruncate(
        std::string_view(person->nickname, strnlen(person->nickname, sizeof person->nickname)),
        kNameBytes);
}

// An empty list goes out as null, because data() of an empty vector need not be null.
const card* CardsOf(const std::vector<card>& cards) {
    return cards.empty() ? nullptr : cards.data();
}

const char* LoadFailureText(EStoredHandResult result) {
    switch (result) {
        case EStoredHandResult::kTruncated:
            return kTextHandIncomplete;
        case EStoredHandResult::kDamaged:
        case EStoredHandResult::kTooLarge:
            return kTextHandDamaged;
        default:
            return kTextCannotOpenHand;
    }
}
}  // namespace

short CTrickReview::LocOf(short seat) const {
    return m_ports.m_pPersons ? m_ports.m_pPersons->GetLocFromSeatNo(seat) : -1;
}

short CTrickReview::SeatsToVisit() const {
    if (!m_ports.m_pPersons) return 0;
    return static_cast<short>(std::clamp<int>(m_ports.m_pPersons->GetSeatCount(), 0, kMaxSeats));
}

void CTrickReview::StartTrickWithHistory(short firstLoc) {
    if (m_ports.m_pRules) m_ports.m_pRules->GetTrickNo();
    if (m_ports.m_pTable) m_ports.m_pTable->StartOneTrick(firstLoc);
    m_history.emplace_back();
    // The new trick becomes the current one: the third call gives 3. The cap keeps the number
    // within int16_t.
    m_nHistoryTrick = static_cast<int16_t>(std::min<size_t>(m_history.size(), INT16_MAX));
}

void CTrickReview::ShowHistoryTrick() {
    const int k = m_nHistoryTrick;
    // Trick k is entry k - 1, so 0 shows nothing. The number can also lie past the history,
    // because the review sets it from the plays.
    if (k <= 0 || static_cast<size_t>(k) > m_history.size()) return;
    IReviewScoreBoard* board = m_ports.m_pScoreBoard;
    if (!board) return;
    board->ClearSeatLines();
    const int hand = m_ports.m_pRules ? m_ports.m_pRules->GetHandNo() : 0;
    board->ShowHandTrickNo(hand, k);
    for (const CSeatCards& seat : m_history[k - 1].m_seatCards) {
        if (seat.m_cards.empty()) continue;
        CPersonRecord* person =
            m_ports.m_pPersons ? m_ports.m_pPersons->FindPerson(m_ports.m_pPersons->GetMyDesk(),
                                                                seat.m_nSeat, kStatusPlaying)
                               : nullptr;
        board->ShowPlayLine(NameOf(person).c_str(), static_cast<long>(seat.m_cards.size()),
                            seat.m_cards.data(), kHistoryLineStyle);
    }
}

void CTrickReview::PreTrick() {
    if (m_nHistoryTrick <= 1) return;
    --m_nHistoryTrick;
    ShowHistoryTrick();
}

void CTrickReview::NextTrick() {
    if (m_nHistoryTrick < 0 || static_cast<size_t>(m_nHistoryTrick) >= m_history.size()) return;
    ++m_nHistoryTrick;
    ShowHistoryTrick();
}

void CTrickReview::ReviewShowPlay(const CPlayRecord& play) {
    const short loc = LocOf(play.m_nSeat);
    // Only a change of trick number starts a trick on the table; later plays with the same number
    // go to the trick already started.
    if (play.m_nTrick != m_nHistoryTrick) {
        m_nHistoryTrick = play.m_nTrick;
        if (m_ports.m_pTable) m_ports.m_pTable->StartOneTrick(loc);
    }
    const long count = static_cast<long>(play.m_cards.size());
    if (count > 0) ShowBoardName(play.m_nSeat, count, play.m_cards.data());
    if (m_ports.m_pTable)
        m_ports.m_pTable->SetRecvCards(loc, count, CardsOf(play.m_cards), 0, 1, 0, 0);
}

bool CTrickReview::ReviewStepForward() {
    const int size = static_cast<int>(std::min<size_t>(Plays().size(), INT16_MAX));
    // Rule: a step below 0 (stepped back before the first record) starts at the first record.
    if (m_nReviewStep < 0) m_nReviewStep = 0;
    if (m_nReviewStep >= size) {
        // With 3 plays, three calls from step 0 show plays 0, 1 and 2 and return true, true,
        // false; a fourth shows nothing and sets the step to 2. With no plays the step becomes -1.
        m_nReviewStep = static_cast<int16_t>(size - 1);
        return false;
    }
    ReviewShowPlay(Plays()[m_nReviewStep]);
    ++m_nReviewStep;
    return m_nReviewStep < size;
}

void CTrickReview::ReviewStepBack() {
    if (m_nReviewStep < 0) {
        m_nReviewStep = 0;
        return;
    }
    if (Plays().empty()) return;
    // Rule: a step past the last record reads the last record.
    const int16_t last = static_cast<int16_t>(std::min<size_t>(Plays().size(), INT16_MAX) - 1);
    if (m_nReviewStep > last) m_nReviewStep = last;
    // With 3 plays and step 3, play 2 is read and the step ends at 1. A play of the current trick
    // has its seat sent an empty play; otherwise the whole current trick is shown again and the
    // trick number drops by one.
    const CPlayRecord& play = Plays()[m_nReviewStep];
    if (play.m_nTrick != m_nHistoryTrick)
        ReviewTrickBack();
    else if (m_ports.m_pTable)
        m_ports.m_pTable->SetRecvCards(LocOf(play.m_nSeat), 0, nullptr, 0, 1, 0, 0);
    --m_nReviewStep;
}

void CTrickReview::ReviewTrickForward() {
    bool shown = false;
    for (const CPlayRecord& play : Plays()) {
        // The number moves only after the loop, so ReviewShowPlay sees an equal number for each
        // play and starts no new trick.
        if (play.m_nTrick != m_nHistoryTrick) continue;
        ReviewShowPlay(play);
        shown = true;
    }
    // After tricks 1 and 2 the number is 3, which no play has: the next call only sets it back to
    // 1, and the one after shows trick 1.
    if (shown)
        ++m_nHistoryTrick;
    else if (!Plays().empty())
        m_nHistoryTrick = Plays().front().m_nTrick;
}

void CTrickReview::ReviewTrickBack() {
    if (m_nHistoryTrick < 0) {
        m_nHistoryTrick = 0;
        return;
    }
    const int16_t trick = m_nHistoryTrick;
    for (const CPlayRecord& play : Plays())
        if (play.m_nTrick == trick) ReviewShowPlay(play);
    // From 2, trick 2 is shown and 1 is left for the next call.
    --m_nHistoryTrick;
}

void CTrickReview::ReviewSeatCards(short seat, std::vector<card>& cards) const {
    // The seat's hand is rebuilt by joining its plays in order; the caller reuses one buffer for
    // every seat, hence the clear.
    cards.clear();
    for (const CPlayRecord& play : Plays())
        if (play.m_nSeat == seat)
            cards.insert(cards.end(), play.m_cards.begin(), play.m_cards.end());
}

void CTrickReview::ShowBoardName(short seat, long count, const card* cards) {
    if (!m_ports.m_pHandBoard) return;
    const short mySeat = m_ports.m_pPersons ? m_ports.m_pPersons->GetMySeat() : -1;
    m_ports.m_pHandBoard->ShowSeatLine(seat, mySeat, count, cards);
}

void CTrickReview::ShowMyHand(std::vector<card> cards) {
    // Returns before the delete, so a stored hand without cards for this seat leaves my hand as it
    // is.
    if (cards.empty() || !m_ports.m_pTable) return;
    m_ports.m_pTable->DeleteAllFromMyHand();
    m_ports.m_pTable->AddCardsToMyHandWithSort(static_cast<long>(cards.size()), cards.data());
}

EStoredHandResult CTrickReview::LoadReview() {
    // kOk also stands for nothing to load: no persons port, or no file name.
    if (!m_ports.m_pPersons) return EStoredHandResult::kOk;
    const std::string path = m_ports.m_pPersons->GetReviewFileName();
    if (path.empty()) return EStoredHandResult::kOk;
    CHandStorage storage;
    const EStoredHandResult result = LoadStoredHandFile(path, storage);
    if (result != EStoredHandResult::kOk) {
        if (m_ports.m_pDialogs) m_ports.m_pDialogs->ShowMessage(LoadFailureText(result));
        return result;
    }
    Plays() = storage.m_plays;
    const short mySeat = m_ports.m_pPersons->GetMySeat();
    std::vector<card> cards;
    for (short seat = 0; seat < SeatsToVisit(); ++seat) {
        ReviewSeatCards(seat, cards);
        if (seat == mySeat) {
            ShowMyHand(cards);
            continue;
        }
        if (!m_ports.m_pHandBoard) continue;
        // Rule: the names are the stored hand's, not the table's.
        const auto person =
            std::find_if(storage.m_persons.begin(), storage.m_persons.end(),
                         [seat](const CPersonRecord& p) { return p.seatno == seat; });
        const std::string name = NameOf(person != storage.m_persons.end() ? &*person : nullptr);
        m_ports.m_pHandBoard->ShowPlayLine(name.c_str(), static_cast<long>(cards.size()),
                                           CardsOf(cards), kReviewHandLineStyle);
    }
    return EStoredHandResult::kOk;
}

CHandStorage CTrickReview::MakeHandStorage() {
    CHandStorage storage;
    storage.m_plays = Plays();
    IReviewTablePersons* persons = m_ports.m_pPersons;
    if (!persons) return storage;
    const short desk = persons->GetMyDesk();
    // No playing person in my seat leaves the owner id at 0.
    if (CPersonRecord* owner = persons->FindPerson(desk, persons->GetMySeat(), kStatusPlaying))
        storage.m_nOwnerId = static_cast<int32_t>(owner->id);
    storage.m_sTitle = persons->GetComInfo();
    storage.m_nSubType = persons->GetSubType();
    storage.m_nSeatCount = persons->GetSeatCount();
    storage.m_persons = persons->GetPersonsOfDesk(desk, kStatusPlaying);
    return storage;
}

EStoredHandResult CTrickReview::SaveOneHand() {
    IReviewDialogs* dialogs = m_ports.m_pDialogs;
    std::string path;
    // A cancelled dialog also gives kOk, without a message, so kOk alone does not tell that a file
    // was written.
    if (!dialogs || !dialogs->ChooseSaveFile(path) || path.empty()) return EStoredHandResult::kOk;
    CHandStorage storage = MakeHandStorage();
    const EStoredHandResult result = WriteStoredHandFile(path, StoreHand(storage));
    dialogs->ShowMessage(result == EStoredHandResult::kOk ? kTextSaveSucceeded : kTextSaveFailed);
    return result;
}

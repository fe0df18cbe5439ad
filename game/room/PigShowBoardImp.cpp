// CPigShowBoardImp: the score board's set-up and its score lines.
#include "PigShowBoardImp.h"

#include "RoomTexts.h"

namespace {
// Set-up goes from the host's checks to the created control, then to its skin, pictures and
// colour, and only then to the header item, the first row and hand number 1. A score line goes to
// its seat's row, which is made on demand and marked in use; clearing relies on those marks.
// InitBoard does nothing until CreateBoardControl has obtained the control.
constexpr int kScoreBoardColourValue = 104;
constexpr long kScoreBoardDisplayValue = 20;
constexpr long kScoreBoardFirstRow = 151;
}  // namespace

bool CPigShowBoardImp::CreateBoardControl() {
    if (m_pHost == nullptr) return false;
    if (!m_pHost->IsBoardTypeLibraryRegistered()) {
        m_pHost->ShowMessageBox(kTextBadComponentVersion);
        return false;
    }
    m_pControl = m_pHost->CreateBoardControl();
    return m_pControl != nullptr;
}

void CPigShowBoardImp::InitBoard() {
    if (!m_pControl || m_pHost == nullptr) return;
    Checked(m_pControl->SetSkinModule(m_pHost->GetSkinModule()), "skin module");
    Checked(m_pControl->SetCardBitmaps(25, GetCardsSmall(), GetCardsBack()), "card pictures");
    Checked(m_pControl->SetCardBitmaps(38, GetCardsSmall(), GetCardsBack()), "card pictures");
    Checked(m_pControl->SetBoardColour(m_pHost->GetSkinValue(kScoreBoardColourValue), 0), "colour");
    Checked(m_pControl->SetDisplayValue(kScoreBoardDisplayValue), "display value");
    Checked(m_pControl->CreateTextItem(kHeaderItem, 0), "header item");
    Checked(m_pControl->CreateRow(kScoreBoardFirstRow), "row");
    ShowHandNo(1);
}

void CPigShowBoardImp::ShowScoreLine(const char* text, int seat, long count, const card* cards) {
    if (!IsSeat(seat)) return;
    if (!m_pControl) return Debug("board: no control for a score line");
    const bool withCards = count > 0 && cards != nullptr;
    // A call with neither text nor usable cards ends before MakeSeatRow, so it makes no row and
    // marks none.
    if (!withCards && text == nullptr) return;
    MakeSeatRow(seat);
    if (withCards)
        Checked(m_pControl->ShowCards(CardItem(seat), SeatRow(seat), count, cards), "cards");
    SetSeatText(seat, text);
    m_rowInUse[seat] = true;
}

void CPigShowBoardImp::ClearScoreLines() {
    if (!m_pControl) return Debug("board: no control to clear");
    for (int seat = 0; seat < kSeats; ++seat) {
        // A row never made or never filled is skipped, so the control gets no clear for it.
        if (!m_rowMade[seat] || !m_rowInUse[seat]) continue;
        Checked(m_pControl->ClearCards(CardItem(seat), SeatRow(seat)), "card clear");
        SetSeatText(seat, "");
    }
    // The names come in a second pass, after the wipe. Count 0 with null cards takes
    // ShowScoreLine's text-only path.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (const CPersonRecord* player =
                m_persons.FindPerson(0, static_cast<short>(seat), kStatusPlaying))
            ShowScoreLine(player->nickname, seat, 0, nullptr);
    }
}

// COrvPokeShowBoardImp: rows and items of the board, relayed to its control.
#include "OrvPokeShowBoardImp.h"

#include "GbkText.h"
#include "RoomTexts.h"

#include <cstdio>
#include <cstring>
#include <string>

// Shows played lines, seat texts and the hand's state on the board control. Each seat has a row
// with a text item and a card item, made on first use and then kept; two flags per seat tell
// whether the row is made and whether it is in use. ShowPlayLine and ShowPlayLineEx take the next
// free row, so lines stack from the first row until ClearSeatLines frees them together. A refusal
// by the control is written to the debug output and does not stop the steps after it.
int COrvPokeShowBoardImp::Create(IRoomHost& host) {
    m_pHost = &host;
    // On a first Create this runs before the control exists, so an ApplySkin override can count
    // only on the host.
    ApplySkin();
    if (!CreateBoardControl() || !m_pControl) {
        m_pControl.reset();
        return 0;
    }
    InitBoard();
    return 1;
}

void COrvPokeShowBoardImp::Move(int x, int y, int cx, int cy) {
    if (m_pControl) m_pControl->Move(x, y, cx, cy);
}

intptr_t COrvPokeShowBoardImp::GetCardsBack() {
    return m_pHost != nullptr ? m_pHost->GetCardsBack() : 0;
}

intptr_t COrvPokeShowBoardImp::GetCardsSmall() {
    return m_pHost != nullptr ? m_pHost->GetCardsSmall() : 0;
}

// The count doubles as the index of the next free row: with rows 0 and 1 in use it returns 2. That
// holds only while rows fill from 0 without gaps.
int COrvPokeShowBoardImp::GetRowsInUse() const {
    int count = 0;
    for (bool inUse : m_rowInUse) count += inUse ? 1 : 0;
    return count;
}

void COrvPokeShowBoardImp::MakeSeatRow(int seat) {
    if (!IsSeat(seat) || m_rowMade[seat] || !m_pControl) return;
    // Set before the control is asked, so a refused row or item is reported once and not tried
    // again.
    m_rowMade[seat] = true;
    Checked(m_pControl->CreateRow(SeatRow(seat)), "row");
    Checked(m_pControl->CreateTextItem(TextItem(seat), SeatRow(seat)), "text item");
    Checked(m_pControl->CreateCardItem(CardItem(seat), SeatRow(seat)), "card item");
}

// Only the contents go; the rows stay made, so the next line reuses them without creating
// anything.
void COrvPokeShowBoardImp::ClearSeatLines() {
    if (!m_pControl) return Debug("board: no control to clear");
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!m_rowMade[seat] || !m_rowInUse[seat]) continue;
        Checked(m_pControl->ClearCards(CardItem(seat), SeatRow(seat)), "card clear");
        SetSeatText(seat, "");
        m_rowInUse[seat] = false;
    }
}

void COrvPokeShowBoardImp::ShowPlayLine(const char* text, long count, const card* cards) {
    const int seat = GetRowsInUse();
    // A row number that IsSeat refuses means there is no room left, and the line is dropped
    // without a message.
    if (!IsSeat(seat) || !m_pControl) return;
    MakeSeatRow(seat);
    if (count > 0 && cards != nullptr)
        Checked(m_pControl->ShowCards(CardItem(seat), SeatRow(seat), count, cards), "cards");
    SetSeatText(seat, text);
    // Marked also when no cards were given, so a line of text alone takes up a row.
    m_rowInUse[seat] = true;
}

// Chooses its row as ShowPlayLine does, but the text goes into the extra item and is not
// shortened.
void COrvPokeShowBoardImp::ShowPlayLineEx(const char* text, long count, const card* cards) {
    const int seat = GetRowsInUse();
    if (!IsSeat(seat) || !m_pControl) return;
    MakeSeatRow(seat);
    if (count > 0 && cards != nullptr)
        Checked(m_pControl->ShowCards(CardItem(seat), SeatRow(seat), count, cards), "cards");
    const std::string shown = text != nullptr ? text : "";
    Checked(m_pControl->ShowText(SeatRow(seat), ExtraItem(seat), static_cast<long>(shown.size()),
                                 shown.c_str()),
            "text");
    m_rowInUse[seat] = true;
}

// Takes the seat as given: it neither checks it nor makes the row, so the row must exist already.
// The in-use flag is not set, so ClearSeatLines removes these cards only if a play line has marked
// the row.
void COrvPokeShowBoardImp::ShowCardsOfSeat(int seat, long count, const card* cards) {
    if (!m_pControl) return Debug("board: no control for cards");
    Checked(m_pControl->ShowCards(CardItem(seat), SeatRow(seat), count, cards), "cards");
}

void COrvPokeShowBoardImp::SetColour(long colour, long value) {
    if (!m_pControl) return Debug("board: no control for the colour");
    Checked(m_pControl->SetBoardColour(colour, value), "colour");
}

void COrvPokeShowBoardImp::ShowHandNo(int hand) {
    if (!m_pControl) return Debug("board: no control for the hand number");
    char text[64];
    // snprintf returns the full length even when it cuts the text, and ShowText is given that
    // length, so the formatted line must stay under 64 bytes.
    const int length = std::snprintf(text, sizeof text, kFormatHandNo, hand);
    Checked(m_pControl->ShowText(0, kHeaderItem, length, text), "hand number");
}

void COrvPokeShowBoardImp::ShowHandTrickNo(int hand, int trick) {
    if (!m_pControl) return Debug("board: no control for the hand number");
    char text[64];
    const int length = std::snprintf(text, sizeof text, kFormatHandTrickNo, hand, trick);
    Checked(m_pControl->ShowText(0, kHeaderItem, length, text), "hand and trick");
}

void COrvPokeShowBoardImp::Call30() {
    if (m_pControl) Checked(m_pControl->Call30(), "method 30");
}

void COrvPokeShowBoardImp::SetSeatText(int seat, const char* text) {
    if (!m_pControl) return Debug("board: no control for a seat text");
    std::string shown = text != nullptr ? text : "";
    // The limit is in bytes, the cut in characters, so no double-byte character is split. Six
    // two-byte characters are 12 bytes: end steps through 2, 4, 6, 8 and 10, and five characters
    // remain. Eleven ASCII letters become five, while ten stay whole. A text containing
    // kTextCardsLeft is exempt.
    if (shown.size() > 10 && shown.find(kTextCardsLeft) == std::string::npos) {
        // The first five characters.
        size_t end = 0;
        for (int taken = 0; taken < 5 && end < shown.size(); ++taken)
            end += GbkCharLength(std::string_view(shown).substr(end));
        shown.resize(end);
    }
    Checked(m_pControl->ShowText(SeatRow(seat), TextItem(seat), static_cast<long>(shown.size()),
                                 shown.c_str()),
            "seat text");
}

// The in-use flags are left alone, so the next play line still goes below the earlier ones.
void COrvPokeShowBoardImp::ClearLines(int seatNum) {
    if (!m_pControl) return Debug("board: no control to clear");
    for (int seat = 0; seat < seatNum; ++seat)
        Checked(m_pControl->ShowText(0, ExtraItem(seat), 0, ""), "line clear");
}

void COrvPokeShowBoardImp::Call33(long a, long b) {
    if (m_pControl) Checked(m_pControl->Call33(a, b), "method 33");
}

void COrvPokeShowBoardImp::Call34(int a, int b, long c, long d) {
    if (!m_pControl) return;
    // Numbers above b close up by one: a = 3 with b = 1 gives 2, while a = 1 with b = 3 stays 1,
    // and so does an equal pair.
    const int seat = a > b ? a - 1 : a;
    Checked(m_pControl->Call34(CardItem(seat), SeatRow(seat), c, d), "method 34");
}

// Has an item of its own beside the header item, so the hand number stays on show when the state
// changes.
void COrvPokeShowBoardImp::ShowPlayState(bool playing) {
    if (!m_pControl) return Debug("board: no control for the state");
    const char* text = playing ? kTextStatePlaying : kTextStateOver;
    Checked(m_pControl->ShowText(0, kStatusItem, static_cast<long>(std::strlen(text)), text),
            "state");
}

// For texts that must appear whole: the same item as SetSeatText, without the cut to five
// characters.
void COrvPokeShowBoardImp::SetSeatTextPlain(int seat, const char* text) {
    if (!m_pControl) return Debug("board: no control for a seat text");
    const std::string shown = text != nullptr ? text : "";
    Checked(m_pControl->ShowText(SeatRow(seat), TextItem(seat), static_cast<long>(shown.size()),
                                 shown.c_str()),
            "seat text");
}

bool COrvPokeShowBoardImp::Checked(bool ok, const char* what) {
    if (!ok) {
        char text[96];
        std::snprintf(text, sizeof text, "board: the control failed the %s", what);
        Debug(text);
    }
    return ok;
}

// Before Create there is no host, and the message is dropped.
void COrvPokeShowBoardImp::Debug(const char* text) {
    if (m_pHost != nullptr) m_pHost->WriteDebugOutput(text);
}

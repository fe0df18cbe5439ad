// CBoardControlAdapter: the score board's calls into the show-board control.
#include "BoardControlAdapter.h"

namespace {
// Forwards board calls to the control through m_p and hands each returned status, with the number
// of the called method, to m_window.Check, whose answer goes back to the caller. Text and cards
// cross the interface as addresses turned into integers. No copy is made here, so the caller's
// data must stay valid for the whole call.
LONG_PTR Address(const void* pointer) { return reinterpret_cast<LONG_PTR>(pointer); }
}  // namespace

// The interface pointer is moved into m_p, and the remaining arguments go to the window wrapper.
// The text names the control for that wrapper.
CBoardControlAdapter::CBoardControlAdapter(CInterfacePtr<IShowBoardSlots> control,
                                           CControlContainer& controls, UINT controlId,
                                           CMFCShowElement* element, HWND context)
    : m_p(std::move(control)), m_window(controls, controlId, element, context, "show board") {}

bool CBoardControlAdapter::CreateTextItem(long item, long row) {
    // The number given to Check must stay in step with the method called, because nothing else
    // tells a failing call apart.
    return m_window.Check(m_p->CreateTextItem(item, row, 0, 0, 0, 0, 0), 14);
}

bool CBoardControlAdapter::CreateCardItem(long item, long row) {
    return m_window.Check(m_p->CreateCardItem(item, row, 10, 0, 0, 0, 2, 0), 17);
}

bool CBoardControlAdapter::CreateRow(long row) {
    return m_window.Check(m_p->CreateRow(row, 0, 0), 18);
}

bool CBoardControlAdapter::SetBoardColour(long colour, long value) {
    return m_window.Check(m_p->SetBoardColour(colour, value), 20);
}

bool CBoardControlAdapter::SetSkinModule(intptr_t module) {
    return m_window.Check(m_p->SetSkinModule(module, 0), 21);
}

// Row comes before item here, while ShowCards and the Create calls take item first. All are long,
// so a swap would compile.
bool CBoardControlAdapter::ShowText(long row, long item, long length, const char* text) {
    // The length is passed on as given and is not compared with the text.
    return m_window.Check(m_p->ShowText(row, item, length, Address(text)), 22);
}

// The number selects one of two methods that take the same bitmaps. Any other number, such as 26,
// leaves the control untouched and goes to Check as E_INVALIDARG.
bool CBoardControlAdapter::SetCardBitmaps(int method, intptr_t cardsSmall, intptr_t cardsBack) {
    if (method == 25) return m_window.Check(m_p->SetCardBitmaps(cardsSmall, cardsBack), 25);
    if (method == 38) return m_window.Check(m_p->SetCardBitmaps38(cardsSmall, cardsBack), 38);
    return m_window.Check(E_INVALIDARG, method);
}

bool CBoardControlAdapter::SetDisplayValue(long value) {
    return m_window.Check(m_p->SetDisplayValue(value), 26);
}

bool CBoardControlAdapter::Call30() { return m_window.Check(m_p->Relay30(), 30); }

// The count must match the array behind cards, since the bare address carries no size.
bool CBoardControlAdapter::ShowCards(long item, long row, long count, const card* cards) {
    return m_window.Check(m_p->ShowCards(item, row, count, Address(cards), 0), 31);
}

bool CBoardControlAdapter::ClearCards(long item, long row) {
    return m_window.Check(m_p->ClearCards(item, row), 32);
}

bool CBoardControlAdapter::Call33(long a, long b) { return m_window.Check(m_p->Relay33(a, b), 33); }

bool CBoardControlAdapter::Call34(long item, long row, long c, long d) {
    return m_window.Check(m_p->Relay34(item, row, c, d), 34);
}

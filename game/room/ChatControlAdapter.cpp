// CChatControlAdapter: the chat pane's calls into the chat control.
#include "ChatControlAdapter.h"

namespace {
// Forwards chat calls to the control through m_p and lets m_window.Check turn each status into the
// bool for the caller. Most calls have a fixed method number. Two take the number as an argument
// and choose the slot from it, which lets callers work with numbers instead of interface methods.
// Styles, lines and texts are passed as integer addresses without a copy.
LONG_PTR Address(const void* pointer) { return reinterpret_cast<LONG_PTR>(pointer); }
}  // namespace

CChatControlAdapter::CChatControlAdapter(CInterfacePtr<IGameChatSlots> control,
                                         CControlContainer& controls, UINT controlId,
                                         CMFCShowElement* element, HWND context)
    : m_p(std::move(control)), m_window(controls, controlId, element, context, "chat control") {}

bool CChatControlAdapter::SetSkinValue(int method, long value) {
    // Stays in place when no case matches, so an unlisted number such as 8 reaches Check as a
    // failure without a call to the control.
    HRESULT status = E_INVALIDARG;
    // Each number needs its own case because the slots are separate interface methods. A new one
    // must be added here before callers can use it.
    switch (method) {
        case 7:
            status = m_p->Slot7(value);
            break;
        case 9:
            status = m_p->Slot9(value);
            break;
        case 13:
            status = m_p->Slot13(value);
            break;
        case 14:
            status = m_p->Slot14(value);
            break;
        case 15:
            status = m_p->Slot15(value);
            break;
        case 16:
            status = m_p->Slot16(value);
            break;
        case 20:
            status = m_p->Slot20(value);
            break;
        case 21:
            status = m_p->Slot21(value);
            break;
        case 29:
            status = m_p->Slot29(value);
            break;
        case 33:
            status = m_p->Slot33(value);
            break;
        case 34:
            status = m_p->Slot34(value);
            break;
        default:
            break;
    }
    return m_window.Check(status, method);
}

// The control gets the bare address of the style, so both sides must agree on the layout of that
// struct.
bool CChatControlAdapter::AddLine(const CChatTextStyle& style, long flag, const char* text) {
    return m_window.Check(m_p->AddLine(Address(&style), flag, Address(text)), 11);
}

bool CChatControlAdapter::SetChatColour(long colour) {
    return m_window.Check(m_p->SetChatColour(colour), 17);
}

bool CChatControlAdapter::ShowAdvertLine(const CChatTextStyle& style, const char* link,
                                         const char* text) {
    // Link and text are both plain addresses by now, so the compiler would not notice if they
    // changed places.
    return m_window.Check(m_p->ShowAdvertLine(Address(&style), Address(link), Address(text)), 19);
}

bool CChatControlAdapter::SetChatTarget(const char* nickname) {
    return m_window.Check(m_p->SetChatTarget(Address(nickname)), 22);
}

bool CChatControlAdapter::CallWithoutArguments(int method) {
    // The same rule as in SetSkinValue: numbers other than 27 and 30 end as E_INVALIDARG.
    HRESULT status = E_INVALIDARG;
    if (method == 27) status = m_p->Slot27();
    if (method == 30) status = m_p->Slot30();
    return m_window.Check(status, method);
}

// The line is handed over whole by address, and the second argument is fixed at 0.
bool CChatControlAdapter::ShowPreparedLine(const CChatActionLine& line) {
    return m_window.Check(m_p->ShowPreparedLine(Address(&line), 0), 39);
}

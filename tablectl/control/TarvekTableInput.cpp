// CTarvekTable's window input: timers, mouse clicks, the dialog's buttons, the control bar's
// messages and the table's request message, and the events they fire.
//
// The composite control holds the control while each message is handled, so a host that releases
// it inside an event frees it only after the handler. Every handler fires as its last step: after
// the event the table may be gone (a new InitTable_Avact) and the window destroyed (deactivation),
// and only the handler's own arrays are touched.
#include "TarvekTable.h"

#include "TableMessages.h"
#include "TableResourceIds.h"

#include <objbase.h>

LRESULT CTarvekTable::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The messages without a hook are held here as the composite control holds the others.
    CInterfacePtr<IUnknown> hold(GetUnknown());
    switch (message) {
        case WM_REQUESTSEND:
            // The table sends its selection when the local turn starts; it frees the array.
            Events().Fire(DISPID_TABLE_REQUESTSEND,
                          {CVariant::Short(static_cast<short>(wParam)),
                           CVariant::Address(reinterpret_cast<const void*>(lParam))});
            return 0;
        case WM_CONTROL_PRETRICK:
            if (m_table) m_table->ReviewPrevTrick();
            return 0;
        case WM_CONTROL_NEXTTRICK:
            if (m_table) m_table->ReviewNextTrick();
            return 0;
        case WM_CONTROL_SELECTACTION:
            Events().Fire(DISPID_TABLE_SELECTACTION, {});
            return 0;
        default:
            return CCompositeControl::WindowProc(message, wParam, lParam);
    }
}

void CTarvekTable::FireCards(DISPID dispid, short count, card* cards) {
    Events().Fire(dispid, {CVariant::Short(count), CVariant::Address(cards)});
    CoTaskMemFree(cards);
}

void CTarvekTable::FireExpose(short count, const exposeinfo* infos) {
    Events().Fire(DISPID_TABLE_EXPOSE, {CVariant::Short(count), CVariant::Address(infos)});
}

void CTarvekTable::OnTimer(UINT_PTR id) {
    if (!m_table) return;
    switch (m_table->OnTimer(static_cast<UINT>(id))) {
        case ETableEvent::kTimeOut:
            Events().FireShorts(DISPID_TABLE_TIMEOUT, {0});
            break;
        case ETableEvent::kExposeNone:
            FireExpose(0, nullptr);
            break;
        case ETableEvent::kClickStart:
            OnClickedStart();
            break;
        case ETableEvent::kNone:
            break;
    }
}

void CTarvekTable::OnLButtonDown(UINT, POINT point) {
    if (!m_table) return;
    short count = 0;
    card* cards = m_table->OnHandClicked(point, &count);
    if (cards) FireCards(DISPID_TABLE_REQUESTSEND, count, cards);
}

void CTarvekTable::OnRButtonDown(UINT, POINT) {
    if (m_table && m_table->RightClickSends()) OnClickedSend();
}

bool CTarvekTable::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED) return CCompositeControl::OnCommand(id, code, control);
    switch (id) {
        case IDC_SEND:
            OnClickedSend();
            return true;
        case IDC_EXPOSE:
            OnClickedExpose();
            return true;
        case IDC_PASS:
            OnClickedNoExpose();
            return true;
        case IDC_PROMPT:
            OnClickedPrompt();
            return true;
        case IDC_START:
            OnClickedStart();
            return true;
        default:
            return CCompositeControl::OnCommand(id, code, control);
    }
}

void CTarvekTable::OnClickedSend() {
    if (!m_table) return;
    short count = 0;
    // The table stops the clock and clears its turn flags before the host hears of the play.
    card* cards = m_table->OnClickedSend(&count);
    if (cards) FireCards(DISPID_TABLE_SENDCARD, count, cards);
}

void CTarvekTable::OnClickedExpose() {
    if (!m_table) return;
    short count = 0;
    exposeinfo entries[4] = {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};
    if (!m_table->OnClickedExpose(&count, entries)) return;
    FireExpose(count, count > 0 ? entries : nullptr);
}

void CTarvekTable::OnClickedNoExpose() {
    if (m_table && m_table->OnClickedNoExpose()) FireExpose(0, nullptr);
}

void CTarvekTable::OnClickedPrompt() {
    if (m_table) m_table->OnClickedPrompt();
}

void CTarvekTable::OnClickedStart() {
    if (m_table && m_table->OnClickedStart()) Events().Fire(DISPID_TABLE_REQUESTDEAL, {});
}

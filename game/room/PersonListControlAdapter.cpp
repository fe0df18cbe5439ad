// CPersonListControlAdapter: the person list's calls into the person-list control.
#include "PersonListControlAdapter.h"

namespace {
// Forwards the person list's calls to the control's methods and hands each returned status, with
// the method's number, to m_window.Check, whose bool becomes the caller's answer. Record pointers
// cross the interface as integers made by Address, so the control receives the caller's own object
// and no copy is made here. The methods use m_p without testing it, so the adapter has to be built
// with a live interface pointer.
LONG_PTR Address(const void* pointer) { return reinterpret_cast<LONG_PTR>(pointer); }
}  // namespace

// control arrives by value and is moved into m_p, which keeps the adapter's hold on the interface.
// The other arguments go to m_window, which serves the moves, the skin registration and the status
// checks.
CPersonListControlAdapter::CPersonListControlAdapter(CInterfacePtr<IPersonListSlots> control,
                                                     CControlContainer& controls, UINT controlId,
                                                     CMFCShowElement* element, HWND context)
    : m_p(std::move(control)), m_window(controls, controlId, element, context, "person list") {}

// Picks the control method by number: SetValue(12, 1) calls Slot12(1) and checks its status under
// 12.
bool CPersonListControlAdapter::SetValue(int method, long value) {
    // This status stays for a number outside 9 to 15: SetValue(16, 1) calls nothing on the
    // control, and Check gets E_INVALIDARG with 16.
    HRESULT status = E_INVALIDARG;
    switch (method) {
        case 9:
            status = m_p->Slot9(value);
            break;
        case 10:
            status = m_p->Slot10(value);
            break;
        case 11:
            status = m_p->Slot11(value);
            break;
        case 12:
            status = m_p->Slot12(value);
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
        default:
            break;
    }
    return m_window.Check(status, method);
}

bool CPersonListControlAdapter::SetImageLists(intptr_t heads, intptr_t icons) {
    return m_window.Check(m_p->SetImageLists(heads, icons), 7);
}

bool CPersonListControlAdapter::AddPerson(CPersonRecord* person) {
    return m_window.Check(m_p->AddPerson(Address(person)), 8);
}

bool CPersonListControlAdapter::Refresh() { return m_window.Check(m_p->Refresh(), 16); }

bool CPersonListControlAdapter::Call17(long a) { return m_window.Check(m_p->Relay17(a), 17); }

bool CPersonListControlAdapter::AddCommand(CMakeFriendAndDislike* command) {
    return m_window.Check(m_p->AddCommand(Address(command)), 18);
}

bool CPersonListControlAdapter::SelectPerson(CPersonRecord* person) {
    return m_window.Check(m_p->SelectPerson(Address(person)), 21);
}

bool CPersonListControlAdapter::SetSkinModule(intptr_t module) {
    // The control's method takes a second argument, which callers of the adapter cannot choose; it
    // is fixed at 0.
    return m_window.Check(m_p->SetSkinModule(module, 0), 22);
}

bool CPersonListControlAdapter::RemovePerson(CPersonRecord* person) {
    return m_window.Check(m_p->RemovePerson(Address(person)), 23);
}

bool CPersonListControlAdapter::AddColumn(const CPersonColumn& column) {
    // The record lives through the call; the control copies the title.
    const CPersonColumnRecord record = {column.m_sTitle.c_str(), column.m_nNumber};
    return m_window.Check(m_p->AddColumn(Address(&record)), 24);
}

bool CPersonListControlAdapter::BeginColumns() { return m_window.Check(m_p->BeginColumns(), 25); }

bool CPersonListControlAdapter::Call26() { return m_window.Check(m_p->Relay26(), 26); }

bool CPersonListControlAdapter::SetListBitmap(intptr_t bitmap) {
    return m_window.Check(m_p->SetListBitmap(bitmap), 28);
}

bool CPersonListControlAdapter::SetDoubleTable(long a, long seats) {
    return m_window.Check(m_p->SetDoubleTable(a, seats), 29);
}

bool CPersonListControlAdapter::SetUp(long value) { return m_window.Check(m_p->SetUp(value), 30); }

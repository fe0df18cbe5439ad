// COrvPersonListImp: the person list's look, persons and commands, relayed to its control.
#include "OrvPersonListImp.h"

#include "PersonMenuLines.h"
#include "RoomTexts.h"

#include <cstdio>

// Relays requests for the person list to the hosted control and reports each refusal as a debug
// line through the host. Create stores the host and obtains the control; the look, columns,
// commands and persons can go in only after that. The selected person is kept here as well as in
// the control, because the context menu is built from it. Destruction has a fixed order: the skin
// registration is undone while the control still exists, then the control goes, and last the
// command objects it borrowed.
COrvPersonListImp::~COrvPersonListImp() {
    UnregisterSkin();
    m_pControl.reset();
    m_commands.clear();
}

// Needs both host and control, so a call before Create has no effect. A value the control refuses
// is reported and the rest are still handed over.
void COrvPersonListImp::ApplyLook(bool withImageLists) {
    if (!m_pControl || m_pHost == nullptr) return;
    const IRoomHost::CPersonListLook look = m_pHost->LoadPersonListLook();
    Checked(m_pControl->SetValue(9, look.m_nValue1284), "value");
    Checked(m_pControl->SetValue(10, look.m_nColour1281), "colour");
    Checked(m_pControl->SetValue(11, look.m_nColour1282), "colour");
    Checked(m_pControl->SetValue(12, look.m_nColour1283), "colour");
    Checked(m_pControl->SetValue(13, look.m_nValue1285), "value");
    Checked(m_pControl->SetValue(15, look.m_nValue1287), "value");
    Checked(m_pControl->SetValue(14, look.m_nValue1286), "value");
    Checked(m_pControl->SetListBitmap(look.m_hListBitmap), "list bitmap");
    if (withImageLists)
        Checked(m_pControl->SetImageLists(look.m_hHeadIcons, look.m_hListIcons), "image lists");
}

void COrvPersonListImp::ApplySkin() {
    ApplyLook(true);
    RegisterSkin();
}

// The registration made by ApplySkin stays as it is; only the values are sent again, and the
// refresh follows them so that the list is redrawn with the new ones.
void COrvPersonListImp::ReapplySkin() {
    ApplyLook(false);
    RefreshList();
}

int COrvPersonListImp::Create(IRoomHost& host) {
    m_pHost = &host;
    if (!CreateListControl() || !m_pControl) {
        // A control left behind by a failed creation is dropped here, so the null checks in the
        // other methods hold. The host stays stored.
        m_pControl.reset();
        host.ShowMessageBox(kTextPersonListCreateFailed);
        return 0;
    }
    OnCreated();
    return 1;
}

void COrvPersonListImp::Move(int x, int y, int cx, int cy) {
    if (m_pControl) m_pControl->Move(x, y, cx, cy);
}

void COrvPersonListImp::RegisterSkin() {
    // The flag keeps the calls paired: a second ApplySkin does not register again, and the
    // destructor may call UnregisterSkin on a pane that was never registered.
    if (!m_pControl || m_bRegistered) return;
    m_pControl->RegisterSkin();
    m_bRegistered = true;
}

void COrvPersonListImp::UnregisterSkin() {
    if (!m_pControl || !m_bRegistered) return;
    m_pControl->UnregisterSkin();
    m_bRegistered = false;
}

void COrvPersonListImp::SelectPerson(CPersonRecord* person) {
    if (!m_pControl) return Debug("person list: no control to select in");
    Checked(m_pControl->SelectPerson(person), "selection");
    // Recorded whatever the control answered. A null person is passed on too and leaves nobody
    // selected.
    m_pSelected = person;
}

void COrvPersonListImp::AddPerson(CPersonRecord* person) {
    if (person == nullptr) return;
    if (!m_pControl) return Debug("person list: no control to add to");
    Checked(m_pControl->AddPerson(person), "new person");
}

void COrvPersonListImp::RemovePerson(CPersonRecord* person) {
    if (person == nullptr) return;
    // Comes before the control check, so a removed person is forgotten even without a control and
    // ShowContextMenu does not hand on a stale pointer.
    if (person == m_pSelected) m_pSelected = nullptr;
    if (!m_pControl) return Debug("person list: no control to remove from");
    Checked(m_pControl->RemovePerson(person), "removal");
}

void COrvPersonListImp::Call17(long a) {
    if (m_pControl) Checked(m_pControl->Call17(a), "method 17");
}

void COrvPersonListImp::RefreshList() {
    if (!m_pControl) return Debug("person list: no control to refresh");
    Checked(m_pControl->Refresh(), "refresh");
}

void COrvPersonListImp::AddColumn(const CPersonColumn& column) {
    if (!m_pControl) return Debug("person list: no control for a column");
    Checked(m_pControl->AddColumn(column), "column");
}

void COrvPersonListImp::BeginColumns() {
    if (m_pControl) Checked(m_pControl->BeginColumns(), "columns");
}

void COrvPersonListImp::Call26() {
    if (m_pControl) Checked(m_pControl->Call26(), "method 26");
}

void COrvPersonListImp::LoadMenu(int menuId) {
    if (m_pHost != nullptr) m_pHost->LoadContextMenu(menuId);
}

void COrvPersonListImp::ShowContextMenu(CPersonRecord* person, int x, int y) {
    if (person == nullptr || m_pHost == nullptr) return;
    m_pHost->TrackContextMenu(BuildContextMenuStates(*person, m_pSelected), x, y);
}

void COrvPersonListImp::SetDoubleTable(long a, long seats) {
    if (m_pControl) Checked(m_pControl->SetDoubleTable(a, seats), "double table");
}

void COrvPersonListImp::SetUp(long value) {
    if (m_pControl) Checked(m_pControl->SetUp(value), "set-up");
}

void COrvPersonListImp::AddCommand(std::unique_ptr<CMakeFriendAndDislike> command) {
    // Without a control the command is destroyed on return, since the parameter owns it.
    if (!m_pControl) return;
    // Kept before it is handed over: the control only borrows it.
    m_commands.push_back(std::move(command));
    // The borrowed pointer stays valid when the vector grows: only the owning pointers move, not
    // the command objects.
    Checked(m_pControl->AddCommand(m_commands.back().get()), "command");
}

bool COrvPersonListImp::Checked(bool ok, const char* what) {
    if (!ok) {
        char text[96];
        std::snprintf(text, sizeof text, "person list: the control failed the %s", what);
        Debug(text);
    }
    return ok;
}

void COrvPersonListImp::Debug(const char* text) {
    if (m_pHost != nullptr) m_pHost->WriteDebugOutput(text);
}

// CTableSkinReload: the reload's steps on the score board, the person list, the table control,
// the chat and the table driver.
#include "TableSkinReload.h"

#include "ControlContainer.h"
#include "RoomIds.h"
#include "TableWnd.h"

#include "Handles.h"

#include "sembra.h"

namespace {

// Applies the steps of a skin reload to the live panes and controls, reached from the table window
// through its game manager, its driver and its control container. A step whose host, pane or
// control is absent does nothing, so a partly built table can still be reloaded. The colour steps
// read the window's skin look when they run, so it must hold the new library's values by then.
// ReloadSkin sets the order, and several steps here depend on it.
HMODULE Module(ISkinReloadSteps::Handle skin) { return static_cast<HMODULE>(skin); }
intptr_t Address(const void* handle) { return reinterpret_cast<intptr_t>(handle); }

// The person list's colour is its value 9.
constexpr int kPersonListColourMethod = 9;
// ICommTable::Update with this seat redraws every seat.
constexpr short kEverySeat = -1;

// The hosted controls a reload hands the new skin to; null when a pane or control is missing.
IBoardControl* ScoreBoardControl(const CTableWnd& table) {
    // The manager, the pane and the control are each tested, because any of them may be null.
    CGameManager* manager = table.GetGameManager();
    CPigShowBoardImp* board = manager ? manager->GetShowBoard() : nullptr;
    return board ? board->GetControl() : nullptr;
}

IPersonListControl* PersonListControl(const CTableWnd& table) {
    CGameManager* manager = table.GetGameManager();
    CTablePersonListImp* list = manager ? manager->GetPersonList() : nullptr;
    return list ? list->GetControl() : nullptr;
}

// The table control is reached through the driver's play table, not through the game manager as
// the other two are.
ITableControl* TableControl(const CTableWnd& table) {
    CPigVelmotImp* driver = table.GetTableDriver();
    return driver ? driver->GetPlayTable().GetTableControl() : nullptr;
}

}  // namespace

void CTableSkinReload::StopSkinSounds() {
    if (m_table.m_pHost != nullptr) m_table.m_pHost->StopSkinSounds();
}

// The host and the table window both switch to the new module before the old one is returned, so
// ReloadSkin can free it afterwards. Without a host nothing is swapped, and the null result tells
// ReloadSkin that there is nothing to free.
ISkinReloadSteps::Handle CTableSkinReload::SwapSkinLibrary(Handle skin) {
    if (m_table.m_pHost == nullptr) return nullptr;
    HMODULE old = m_table.m_pHost->SwapSkinLibrary(Module(skin));
    m_table.UseReloadedSkinLibrary(Module(skin));
    return old;
}

// The local exists for its destructor, which lets go of the module as the function returns.
void CTableSkinReload::FreeSkinLibrary(Handle skin) { CLibrary freed(Module(skin)); }

ISkinReloadSteps::Handle CTableSkinReload::LoadTableBackground(Handle skin) {
    return LoadBitmapA(Module(skin), "TABLE_BK2");
}

// The background is held statically by the game manager, not by this window.
// SetTableBackgroundBitmap reads it from there, so this step has to come first.
void CTableSkinReload::ReplaceTableBackground(Handle bitmap) {
    CGameManager::ReplaceTableBackground(static_cast<HBITMAP>(bitmap));
}

// The colour goes through the pane, while the skin module in the next step goes straight to the
// pane's control.
void CTableSkinReload::SetScoreBoardColour() {
    CGameManager* manager = m_table.GetGameManager();
    if (CPigShowBoardImp* board = manager ? manager->GetShowBoard() : nullptr)
        board->SetColour(static_cast<long>(m_table.GetSkinLook().scoreBoardColour), 0);
}

void CTableSkinReload::SetScoreBoardSkin(Handle skin) {
    if (IBoardControl* control = ScoreBoardControl(m_table)) control->SetSkinModule(Address(skin));
}

void CTableSkinReload::SetPersonListSkin(Handle skin) {
    if (IPersonListControl* control = PersonListControl(m_table))
        control->SetSkinModule(Address(skin));
}

void CTableSkinReload::SetPersonListColour() {
    if (IPersonListControl* control = PersonListControl(m_table))
        control->SetValue(kPersonListColourMethod,
                          static_cast<long>(m_table.GetSkinLook().personListColour));
}

void CTableSkinReload::SetTableBitmaps() {
    ITableControl* table = TableControl(m_table);
    if (table == nullptr) return;
    // The set-up stays in a local because SetJiaoBitmap gets a pointer into its corner array,
    // which must live through the call.
    const CPlayTableSetup setup = m_table.MakePlayTableSetup();
    table->SetJiaoBitmap(static_cast<short>(setup.m_corners.size()), setup.m_corners.data());
    table->SetListBitmap(setup.m_hListLeft, setup.m_hListMid, setup.m_hListRight);
}

void CTableSkinReload::SetTableBackgroundColour() {
    if (ITableControl* table = TableControl(m_table))
        table->SetBkColor(static_cast<long>(m_table.GetSkinLook().tableColour));
}

void CTableSkinReload::SetTableBackgroundBitmap() {
    // This is the new background, or the earlier one when the new library had none, since
    // ReloadSkin then skips the replacement.
    if (ITableControl* table = TableControl(m_table))
        table->SetBkBitmap(Address(CGameManager::g_hTableBk));
    // The stored set-up follows: nothing keeps a bitmap the frame or the manager has deleted.
    if (CPigVelmotImp* driver = m_table.GetTableDriver())
        driver->SetPlayTableSetup(m_table.MakePlayTableSetup());
}

// ReloadSkin leaves this step out in review mode; otherwise a missing chat pane or control is
// simply passed over.
void CTableSkinReload::SetChatColour() {
    CGameManager* manager = m_table.GetGameManager();
    CGameChatImp* chat = manager ? manager->GetChat() : nullptr;
    if (IChatControl* control = chat ? chat->GetControl() : nullptr)
        control->SetChatColour(static_cast<long>(m_table.GetSkinLook().chatColour));
}

void CTableSkinReload::SetDialogColours() {
    if (CPigVelmotImp* driver = m_table.GetTableDriver())
        driver->SetDialogColors(m_table.DialogColours());
}

// Update belongs to ICommTable, so that interface is asked of the container under the table
// control's id instead of using TableControl. If the query fails, no seat is redrawn here, and the
// reload goes on.
void CTableSkinReload::UpdateTable() {
    CControlContainer* controls = m_table.GetControls();
    CInterfacePtr<ICommTable> table;
    if (controls != nullptr && SUCCEEDED(controls->QueryControl(kTableControlId, table)))
        table->Update(kEverySeat);
}

void CTableSkinReload::InvalidatePanes() { m_table.InvalidatePanes(); }

// Runs last, when the panes and controls already have their new skin values.
void CTableSkinReload::RefreshSkinTree() {
    if (m_table.m_pHost != nullptr) m_table.m_pHost->RefreshSkinTree();
}

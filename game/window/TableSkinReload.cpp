// CTableSkinReload: the reload's steps on the score board, the person list, the table control,
// the chat and the table driver.
#include "TableSkinReload.h"

#include "ControlContainer.h"
#include "RoomIds.h"
#include "TableWnd.h"

#include "Handles.h"

#include "sembra.h"

namespace {

HMODULE Module(ISkinReloadSteps::Handle skin) { return static_cast<HMODULE>(skin); }
intptr_t Address(const void* handle) { return reinterpret_cast<intptr_t>(handle); }

// The person list's colour is its value 9.
constexpr int kPersonListColourMethod = 9;
// ICommTable::Update with this seat redraws every seat.
constexpr short kEverySeat = -1;

}  // namespace

void CTableSkinReload::StopSkinSounds() {
    if (m_table.m_pHost != nullptr) m_table.m_pHost->StopSkinSounds();
}

ISkinReloadSteps::Handle CTableSkinReload::SwapSkinLibrary(Handle skin) {
    if (m_table.m_pHost == nullptr) return nullptr;
    HMODULE old = m_table.m_pHost->SwapSkinLibrary(Module(skin));
    m_table.UseReloadedSkinLibrary(Module(skin));
    return old;
}

void CTableSkinReload::FreeSkinLibrary(Handle skin) { CLibrary freed(Module(skin)); }

ISkinReloadSteps::Handle CTableSkinReload::LoadTableBackground(Handle skin) {
    return LoadBitmapA(Module(skin), "TABLE_BK2");
}

void CTableSkinReload::ReplaceTableBackground(Handle bitmap) {
    CGameManager::ReplaceTableBackground(static_cast<HBITMAP>(bitmap));
}

void CTableSkinReload::SetScoreBoardColour() {
    CGameManager* manager = m_table.GetGameManager();
    if (CPigShowBoardImp* board = manager ? manager->GetShowBoard() : nullptr)
        board->SetColour(static_cast<long>(m_table.GetSkinLook().scoreBoardColour), 0);
}

void CTableSkinReload::SetScoreBoardSkin(Handle skin) {
    CGameManager* manager = m_table.GetGameManager();
    CPigShowBoardImp* board = manager ? manager->GetShowBoard() : nullptr;
    if (IBoardControl* control = board ? board->GetControl() : nullptr)
        control->SetSkinModule(Address(skin));
}

void CTableSkinReload::SetPersonListSkin(Handle skin) {
    CGameManager* manager = m_table.GetGameManager();
    CTablePersonListImp* list = manager ? manager->GetPersonList() : nullptr;
    if (IPersonListControl* control = list ? list->GetControl() : nullptr)
        control->SetSkinModule(Address(skin));
}

void CTableSkinReload::SetPersonListColour() {
    CGameManager* manager = m_table.GetGameManager();
    CTablePersonListImp* list = manager ? manager->GetPersonList() : nullptr;
    if (IPersonListControl* control = list ? list->GetControl() : nullptr)
        control->SetValue(kPersonListColourMethod,
                          static_cast<long>(m_table.GetSkinLook().personListColour));
}

void CTableSkinReload::SetTableBitmaps() {
    CPigVelmotImp* driver = m_table.GetTableDriver();
    ITableControl* table = driver ? driver->GetPlayTable().GetTableControl() : nullptr;
    if (table == nullptr) return;
    const CPlayTableSetup setup = m_table.MakePlayTableSetup();
    table->SetJiaoBitmap(static_cast<short>(setup.m_corners.size()), setup.m_corners.data());
    table->SetListBitmap(setup.m_hListLeft, setup.m_hListMid, setup.m_hListRight);
}

void CTableSkinReload::SetTableBackgroundColour() {
    CPigVelmotImp* driver = m_table.GetTableDriver();
    if (ITableControl* table = driver ? driver->GetPlayTable().GetTableControl() : nullptr)
        table->SetBkColor(static_cast<long>(m_table.GetSkinLook().tableColour));
}

void CTableSkinReload::SetTableBackgroundBitmap() {
    CPigVelmotImp* driver = m_table.GetTableDriver();
    if (ITableControl* table = driver ? driver->GetPlayTable().GetTableControl() : nullptr)
        table->SetBkBitmap(Address(CGameManager::g_hTableBk));
    // The stored set-up follows, so that nothing keeps a handle of the old library.
    if (driver != nullptr) driver->SetPlayTableSetup(m_table.MakePlayTableSetup());
}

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

void CTableSkinReload::UpdateTable() {
    CControlContainer* controls = m_table.GetControls();
    CInterfacePtr<ICommTable> table;
    if (controls != nullptr && SUCCEEDED(controls->QueryControl(kTableControlId, table)))
        table->Update(kEverySeat);
}

void CTableSkinReload::InvalidatePanes() { m_table.InvalidatePanes(); }

void CTableSkinReload::RefreshSkinTree() {
    if (m_table.m_pHost != nullptr) m_table.m_pHost->RefreshSkinTree();
}

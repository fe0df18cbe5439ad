// CTablePersonListImp: the game's columns, colours, commands and information menu.
#include "TablePersonListImp.h"

#include "PersonMenuLines.h"

namespace {
constexpr int kPersonListColourValue = 103;
constexpr int kCaptionTextColourValue = 137;
constexpr long kListSetUp = 5;
// The position in this array is the column number that GetColumnInfo looks up. Adding a column
// means raising kColumnCount too; a count larger than the list would leave null titles.
const char* const kColumnTitles[CTablePersonListImp::kColumnCount] = {
    "用户名", "昵称", "性别", "会员", "游戏积分", "胜局数", "负局数", "平局数"};
}  // namespace

void CTablePersonListImp::ApplySkin() {
    COrvPersonListImp::ApplySkin();
    // Without a control or host only the base look is applied. The game's values come after the
    // base call so that they have the last word.
    if (!m_pControl || m_pHost == nullptr) return;
    Checked(m_pControl->SetListBitmap(0), "list bitmap");
    Checked(m_pControl->SetSkinModule(m_pHost->GetSkinModule()), "skin module");
    Checked(m_pControl->SetValue(9, m_pHost->GetSkinValue(kPersonListColourValue)), "colour");
    Checked(m_pControl->SetValue(15, m_pHost->GetSkinValue(kCaptionTextColourValue)), "colour");
    Checked(m_pControl->SetValue(14, 0), "value");
}

// False means that there is no host or that it gave no control; m_pControl is then null, which
// ApplySkin tolerates.
bool CTablePersonListImp::CreateListControl() {
    if (m_pHost == nullptr) return false;
    m_pControl = m_pHost->CreatePersonListControl();
    return m_pControl != nullptr;
}

// Both commands share one type and differ only in command id and flag. Without a host their
// context is 0.
void CTablePersonListImp::CreateCommands() {
    const intptr_t context = m_pHost != nullptr ? m_pHost->GetContextWindow() : 0;
    auto first = std::make_unique<CMakeFriendAndDislike>();
    first->m_hContext = context;
    first->m_nCommandId = kMenuMagicAction;
    first->m_nFlag = 1;
    AddCommand(std::move(first));
    auto second = std::make_unique<CMakeFriendAndDislike>();
    second->m_hContext = context;
    second->m_nCommandId = kMenuDislike;
    second->m_nFlag = 0;
    AddCommand(std::move(second));
}

void CTablePersonListImp::ShowPersonMenu(CPersonRecord* person) {
    if (person == nullptr || m_pHost == nullptr) return;
    // The lines are built from the record on each call, so the menu shows its present values.
    m_pHost->ShowPopupMenu(BuildPersonMenuLines(*person));
}

CPersonColumn CTablePersonListImp::GetColumnInfo(int number) {
    CPersonColumn column;
    // Numbers outside 0 to 7 skip the title lookup and return the column as constructed.
    if (number >= 0 && number < kColumnCount) {
        column.m_sTitle = kColumnTitles[number];
        column.m_nNumber = number;
    }
    return column;
}

void CTablePersonListImp::InitColumns(bool doubleTable, short seatNum, CPersonRecord* me) {
    SetUp(kListSetUp);
    BeginColumns();
    for (int number = 0; number < kColumnCount; ++number) AddColumn(GetColumnInfo(number));
    for (CPersonRecord* person : m_persons.GetPersons()) {
        if (person == nullptr) continue;
        // The level name is set before the person is added, so that the row has it from the start.
        // The namer is optional.
        if (m_levelNamer) m_levelNamer(*person);
        AddPerson(person);
    }
    if (doubleTable) SetDoubleTable(1, seatNum);
    // Selecting comes last, when the loop has added the rows.
    if (me != nullptr) SelectPerson(me);
}

// CAction_Manager: loading the catalogue file and telling received actions.
#include "Action_Manager.h"

#include "CatalogueFiles.h"
#include "CataloguePaths.h"
#include "CatalogueTexts.h"
#include "ChatActionLines.h"
#include "MagicActionMessage.h"
#include "MagicActionTable.h"
#include "PersonRecord.h"
#include "ProfileReaders.h"

#include <cstring>
#include <string>

namespace {

// Fills the action catalogue from a profile file and uses it to play and tell the actions that
// arrive. SetBaseFolder must come before LoadConfig, which builds both folders and the file path
// from it, and without an owner OnMagicAction does nothing. m_items owns the items while
// m_itemView lists the same objects in the same order for lookups and readers. A message goes
// through FindItem to the owner's PlayMagicAction, then through FindPerson and FillChatActionLine
// to ShowChatText.
constexpr size_t kTextBuffer = 255;
constexpr int32_t kDefaultShowSize = 300;

// Key(3, "price") gives "item3price"; items are numbered from 0 within each type section.
std::string Key(int item, const char* field) { return "item" + std::to_string(item) + field; }

std::string NameOf(const CPersonRecord& person) {
    // strnlen bounds each field, so a name that fills its array without a terminator is still read
    // correctly. The closing bracket is left out on purpose: the text appended next (kTextGives,
    // kTextSentAction or kTextGivesEverybody) begins with it.
    return std::string(person.nickname, strnlen(person.nickname, sizeof person.nickname)) + "(" +
           std::string(person.username, strnlen(person.username, sizeof person.username));
}

}  // namespace

CAction_Manager::CAction_Manager(ICatalogueFiles& files) : m_files(files) {}

CAction_Manager::~CAction_Manager() = default;

void CAction_Manager::SetBaseFolder(const char* folder) {
    m_sBaseFolder = folder != nullptr ? folder : "";
}

void CAction_Manager::LoadConfig() {
    m_sFlashFolder = m_sBaseFolder + kActionFolder;
    m_sPreviewFolder = m_sFlashFolder;
    const std::string file = m_sBaseFolder + kActionConfigFile;
    int32_t types = 0;
    ReadProfileInt(m_files, "PUBLIC", "typecount", &types, file.c_str());
    if (types > kMaxActionTypes) types = kMaxActionTypes;
    // The total is tested in both loops because the two per-level limits alone would let through
    // 32 x 256 = 8192 items, well above 1024. A zero or negative count simply runs no pass.
    for (int32_t t = 0; t < types && m_items.size() < kMaxActions; ++t) {
        const std::string section = "TYPE" + std::to_string(t);
        const char* s = section.c_str();
        int32_t count = 0;
        ReadProfileInt(m_files, s, "itemcount", &count, file.c_str());
        if (count > kMaxActionsPerType) count = kMaxActionsPerType;
        for (int32_t i = 0; i < count && m_items.size() < kMaxActions; ++i) {
            auto item = std::make_unique<CActionItem>();
            item->m_nTypeIndex = static_cast<int16_t>(t);
            item->SetPrice(
                ReadProfileText(m_files, s, Key(i, "price").c_str(), kTextBuffer, file.c_str())
                    .c_str());
            ReadProfileInt(m_files, s, Key(i, "ID").c_str(), &item->m_nID, file.c_str());
            const std::string preview =
                ReadProfileText(m_files, s, Key(i, "preview").c_str(), kTextBuffer, file.c_str());
            item->SetPreviewPath(CatalogueFilePath(m_sPreviewFolder, preview).c_str());
            const std::string movie =
                ReadProfileText(m_files, s, Key(i, "swf").c_str(), kTextBuffer, file.c_str());
            item->SetFlashPath(CatalogueFilePath(m_sFlashFolder, movie).c_str());
            item->SetName(
                ReadProfileText(m_files, s, Key(i, "name").c_str(), kTextBuffer, file.c_str())
                    .c_str());
            // The defaults go in before the read because ReadProfilePair leaves both values
            // untouched when the entry is missing or has no comma.
            item->m_nShowWidth = kDefaultShowSize;
            item->m_nShowHeight = kDefaultShowSize;
            ReadProfilePair(m_files, s, Key(i, "showsize").c_str(), &item->m_nShowWidth,
                            &item->m_nShowHeight, file.c_str());
            // The raw pointer must be taken before the move empties item. It stays valid when
            // m_items grows, since only the unique_ptr moves and not the object.
            m_itemView.push_back(item.get());
            m_items.push_back(std::move(item));
        }
    }
}

CActionItem* CAction_Manager::FindItem(int type, int id) const {
    for (CActionItem* item : m_itemView) {
        if (item->m_nID == id && static_cast<int>(item->m_nTypeIndex) == type) return item;
    }
    return nullptr;
}

CPersonRecord* CAction_Manager::FindPerson(int32_t id) const {
    // Rejecting ids up to 0 also covers kNoSelectedPerson, so "everybody" comes back as null
    // without a search.
    if (m_pOwner == nullptr || id <= 0) return nullptr;
    for (CPersonRecord* person : m_pOwner->GetPersons()) {
        if (person != nullptr && static_cast<int32_t>(person->id) == id) return person;
    }
    return nullptr;
}

CPersonRecord* CAction_Manager::GetSelectedPerson() const { return FindPerson(m_nSelectedPerson); }

void CAction_Manager::OnMagicAction(const CMagicActionMessage& message) {
    const CActionItem* item = FindItem(static_cast<int32_t>(message.m_nTypeIndex),
                                       static_cast<int32_t>(message.m_nItemId));
    if (item == nullptr || m_pOwner == nullptr) return;
    const int32_t senderId = static_cast<int32_t>(message.m_nSenderId);
    const int32_t receiverId = static_cast<int32_t>(message.m_nReceiverId);
    // Playing comes before the sender is looked up, so an action from somebody no longer in the
    // list is still shown, only without a chat line.
    m_pOwner->PlayMagicAction(senderId, receiverId, message.m_nKind, item, message.m_szText);

    const CPersonRecord* sender = FindPerson(senderId);
    if (sender == nullptr) return;  // the line names the sender
    const CPersonRecord* receiver = FindPerson(receiverId);
    std::string opening = NameOf(*sender);
    // A null receiver means either everybody or an id that is not in the list, and both get the
    // "everybody" wording. With a receiver, sender "A(a" and receiver "B(b" each get their closing
    // bracket from the text that follows.
    opening += receiver != nullptr ? kTextGives + NameOf(*receiver) + kTextSentAction
                                   : std::string(kTextGivesEverybody);
    // The opening is kept apart from the full line because FillChatActionLine measures it to place
    // the marks.
    std::string line = opening + kTextNameOpen + item->m_szName + kTextNameClose;
    if (message.m_nTextLength > 0) line += kTextPostscript + std::string(message.m_szText);
    CChatActionLine record;
    FillChatActionLine(record, opening, line, item->m_szName, item);
    m_pOwner->ShowChatText(record);
}

// CAvact_Manager: the avatar settings file and the default avatars.
#include "Avact_Manager.h"

#include "CatalogueFiles.h"
#include "CataloguePaths.h"
#include "MagicActionTable.h"
#include "PersonRecord.h"
#include "ProfileReaders.h"

namespace {

// Holds the avatar settings, the two default avatar paths and the avatar items of persons.
// LoadConfig and GetDefaultAvatar both build paths from the base folder, so it has to be set
// before either runs. AddItem takes ownership of the items, and AssignToSeats matches them by id
// to the owner's persons and passes them on.
constexpr size_t kTextBuffer = 255;

}  // namespace

CAvact_Manager::CAvact_Manager(ICatalogueFiles& files) : m_files(files) {}

CAvact_Manager::~CAvact_Manager() = default;

void CAvact_Manager::SetBaseFolder(const char* folder) {
    m_sBaseFolder = folder != nullptr ? folder : "";
}

void CAvact_Manager::LoadConfig() {
    m_sAvatarFolder = m_sBaseFolder + kAvatarFolder;
    const std::string file = m_sBaseFolder + kAvatarConfigFile;
    // Without a comma in the value both sizes keep what they had, which is 0 on the first load.
    ReadProfilePair(m_files, "PUBLIC", "AvactOrigionSize", &m_nOriginWidth, &m_nOriginHeight,
                    file.c_str());
    int32_t rect[4] = {};
    ReadProfileRect(m_files, "PUBLIC", "AvactCoreRect", rect, file.c_str());
    m_rcCore.left = rect[0];
    m_rcCore.top = rect[1];
    m_rcCore.right = rect[2];
    m_rcCore.bottom = rect[3];
}

CAvact_Adv_Item* CAvact_Manager::FindItem(int32_t personId) {
    for (const auto& item : m_items) {
        // If two items carry the same person id, the one added first is returned.
        if (item->m_nPersonId == personId) return item.get();
    }
    return nullptr;
}

std::string CAvact_Manager::GetDefaultAvatar(const CPersonRecord& person) {
    // The male path doubles as the loaded mark for both defaults, so the two must be filled
    // together. A base folder set after this point no longer changes them.
    if (m_sMaleDefault.empty()) {
        const std::string file = m_sBaseFolder + kAvatarConfigFile;
        const std::string folder = m_sBaseFolder + kAvatarFolder;
        m_sMaleDefault = CatalogueFilePath(
            folder,
            ReadProfileText(m_files, "PUBLIC", "defaultavatarmale", kTextBuffer, file.c_str()));
        m_sFemaleDefault = CatalogueFilePath(
            folder,
            ReadProfileText(m_files, "PUBLIC", "defaultavatarfemale", kTextBuffer, file.c_str()));
    }
    return person.sex != 0 ? m_sMaleDefault : m_sFemaleDefault;
}

void CAvact_Manager::AssignToSeats() {
    if (m_pOwner == nullptr) return;
    for (CPersonRecord* person : m_pOwner->GetPersons()) {
        if (person == nullptr) continue;
        CAvact_Adv_Item* item = FindItem(static_cast<int32_t>(person->id));
        // The table gets a plain pointer while m_items keeps ownership. A person without an item
        // causes no call, so that seat is not cleared here.
        if (item != nullptr) m_pOwner->SetAvactItem(person->seatno, item);
    }
}

void CAvact_Manager::AddItem(std::unique_ptr<CAvact_Adv_Item> item) {
    if (item) m_items.push_back(std::move(item));
}

bool CAvact_Manager::FileExists(const std::string& path) { return m_files.FileExists(path); }

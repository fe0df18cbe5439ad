// Making avatar items, and accepting the server's avatar file names.
#include "AvatarItems.h"

#include "PersonRecord.h"
#include "SessionPeers.h"

#include <cstring>

std::unique_ptr<CAvact_Adv_Item> MakeAvatarItem(IAvact_Manager& avatars,
                                                const CPersonRecord& person,
                                                const std::string& path) {
    auto item = std::make_unique<CAvact_Adv_Item>();
    item->m_nKind = kAvatarKindImage;
    item->m_nPersonId = static_cast<int32_t>(person.id);
    item->m_nSeconds = kAvatarSeconds;
    item->m_rcCore = avatars.GetCoreRect();
    item->SetImagePath(path.c_str());
    return item;
}

bool IsPlainFileName(const char* name, size_t maxChars) {
    if (name == nullptr) return false;
    const void* end = std::memchr(name, '\0', maxChars + 1);
    if (end == nullptr || end == name) return false;
    if (std::strpbrk(name, "\\/:") != nullptr || std::strstr(name, "..") != nullptr) return false;
    return true;
}

std::string AvatarPathFor(IAvact_Manager& avatars, const CPersonRecord& person,
                          const char* fileName) {
    constexpr size_t kMaxFileNameChars = 71;
    if (IsPlainFileName(fileName, kMaxFileNameChars)) {
        std::string path = avatars.GetBaseFolder() + "\\kvshow\\" + fileName;
        if (avatars.FileExists(path)) return path;
    }
    return avatars.GetDefaultAvatar(person);
}

// Making avatar items, and accepting the server's avatar file names.
#include "AvatarItems.h"

#include "PersonRecord.h"
#include "SessionPeers.h"

#include <cctype>
#include <cstring>

namespace {

// Windows opens the device, not a file, for these names whatever their extension (and spaces
// before the extension are dropped too: "nul .gif" is the device).
bool IsDeviceName(const char* name) {
    // The stem ends at the first dot, so "con.tar.gif" is tested as "con".
    const char* dot = std::strchr(name, '.');
    size_t stem = dot != nullptr ? static_cast<size_t>(dot - name) : std::strlen(name);
    while (stem > 0 && name[stem - 1] == ' ') --stem;
    // Four characters plus a terminator; the zero fill ends a three-letter stem for strcmp. The
    // length test below must stay ahead of the copy, as it keeps the loop inside this array.
    char upper[5] = {};
    if (stem < 3 || stem > 4) return false;
    for (size_t i = 0; i < stem; ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    if (stem == 3)
        return std::strcmp(upper, "CON") == 0 || std::strcmp(upper, "PRN") == 0 ||
               std::strcmp(upper, "AUX") == 0 || std::strcmp(upper, "NUL") == 0;
    // COM0 is no match, and COM10 was already ruled out by its five-character stem.
    return (std::strncmp(upper, "COM", 3) == 0 || std::strncmp(upper, "LPT", 3) == 0) &&
           upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

std::unique_ptr<CAvact_Adv_Item> MakeAvatarItem(IAvact_Manager& avatars,
                                                const CPersonRecord& person,
                                                const std::string& path) {
    auto item = std::make_unique<CAvact_Adv_Item>();
    item->m_nKind = kAvatarKindImage;
    // An id above 0x7FFFFFFF becomes negative here, so compare it with person.id only after
    // casting back.
    item->m_nPersonId = static_cast<int32_t>(person.id);
    item->m_nSeconds = kAvatarSeconds;
    item->m_rcCore = avatars.GetCoreRect();
    item->SetImagePath(path.c_str());
    return item;
}

bool IsPlainFileName(const char* name, size_t maxChars) {
    if (name == nullptr) return false;
    // Looks for the terminator within maxChars + 1 bytes: a name of exactly maxChars passes, one
    // longer fails. The string functions below rely on that terminator having been found.
    const void* end = std::memchr(name, '\0', maxChars + 1);
    // Refusing the empty name also keeps the end[-1] read below inside the buffer.
    if (end == nullptr || end == name) return false;
    if (std::strpbrk(name, "\\/:") != nullptr || std::strstr(name, "..") != nullptr) return false;
    const char last = static_cast<const char*>(end)[-1];
    return last != '.' && last != ' ' && !IsDeviceName(name);
}

std::string AvatarPathFor(IAvact_Manager& avatars, const CPersonRecord& person,
                          const char* fileName) {
    constexpr size_t kMaxFileNameChars = 71;
    // The name is checked before it is joined to the folder, so FileExists is asked only about
    // plain names. A refused name and a missing file both end at the default avatar.
    if (IsPlainFileName(fileName, kMaxFileNameChars)) {
        std::string path = avatars.GetBaseFolder() + "\\kvshow\\" + fileName;
        if (avatars.FileExists(path)) return path;
    }
    return avatars.GetDefaultAvatar(person);
}

// CAvact_Adv_Item: a new item's defaults and the bounded text setters.
#include "Avact_Adv_Item.h"

#include "WireReader.h"

#include <cstring>

// Clears the two arrays, which have no initialisers in the class; a new item thus has an empty
// link.
CAvact_Adv_Item::CAvact_Adv_Item() {
    std::memset(m_szImagePath, 0, sizeof m_szImagePath);
    std::memset(m_szLink, 0, sizeof m_szLink);
}

CAvact_Adv_Item::~CAvact_Adv_Item() = default;

void CAvact_Adv_Item::SetImagePath(const char* path) {
    const size_t length = path != nullptr ? std::strlen(path) : 0;
    // The path limit of 250 is tighter than the array, which could hold 254 characters and the
    // zero.
    CopyText(m_szImagePath, sizeof m_szImagePath, path, length, kMaxPathChars);
}

void CAvact_Adv_Item::SetLink(const char* link) {
    const size_t length = link != nullptr ? std::strlen(link) : 0;
    // A link may fill its array up to the last byte, 254 characters.
    CopyText(m_szLink, sizeof m_szLink, link, length, sizeof m_szLink - 1);
}

// CPersonListShowElements: loading from the picture library, head-icon libraries, release.
#include "PersonListShowElements.h"

#include "GbkText.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string ElementString(HINSTANCE library, UINT id) {
    return LoadSkinString(library, id, kElementStringBufferSize);
}

}  // namespace

CPersonListShowElements::~CPersonListShowElements() { ReleaseResources(); }

void CPersonListShowElements::LoadSkin(HINSTANCE library) {
    m_nColor1 = ReadElementNumber(library, kPictureListColour1);
    m_nColor2 = ReadElementNumber(library, kPictureListColour2);
    m_nColor3 = ReadElementNumber(library, kPictureListColour3);
    m_nValue1284 = ReadElementNumber(library, kPictureListValue1284);
    m_nValue1285 = ReadElementNumber(library, kPictureListValue1285);
    m_nValue1286 = ReadElementNumber(library, kPictureListValue1286);
    m_nValue1287 = ReadElementNumber(library, kPictureListValue1287);
    if (m_hListBitmap != nullptr) DeleteObject(m_hListBitmap);
    m_hListBitmap = LoadNamedBitmap(library, ElementString(library, kPictureListBitmap).c_str());
    for (HICON icon : m_listIcons) {
        if (icon != nullptr) DestroyIcon(icon);
    }
    m_listIcons.clear();
    const int count = ClampListIconCount(ReadElementNumber(library, kPictureListIconCount));
    for (int k = 1; k <= count; ++k) {
        const UINT id = kPictureListIconCount + static_cast<UINT>(k);
        m_listIcons.push_back(LoadOwnedIcon(library, ElementString(library, id).c_str()));
    }
    const std::string base =
        GbkTruncate(ElementString(library, kPictureHeadLibraryBase), kHeadBaseNameLength);
    std::memset(m_szHeadBaseName, 0, sizeof m_szHeadBaseName);
    std::memcpy(m_szHeadBaseName, base.data(), base.size());
}

void CPersonListShowElements::LoadModules() {
    if (!m_headLibraries.empty()) return;
    for (char letter = 'a'; letter <= 'j'; ++letter) {
        if (!LoadModule(letter)) break;
    }
}

BOOL CPersonListShowElements::LoadModule(char) { return TRUE; }

void CPersonListShowElements::CopyFrom(const CMFCShowElement& other) {
    CMFCShowElement::CopyFrom(other);
    const auto* list = dynamic_cast<const CPersonListShowElements*>(&other);
    if (list == nullptr || list == this) return;
    m_headIcons.insert(m_headIcons.end(), list->m_headIcons.begin(), list->m_headIcons.end());
}

void CPersonListShowElements::ReleaseResources() {
    for (HICON icon : m_listIcons) {
        if (icon != nullptr) DestroyIcon(icon);
    }
    m_listIcons.clear();
    if (m_hListBitmap != nullptr) DeleteObject(m_hListBitmap);
    m_hListBitmap = nullptr;
    for (HMODULE& library : m_headLibraries) {
        if (library != nullptr) FreeLibrary(library);
        library = nullptr;
    }
}

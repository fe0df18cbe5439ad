// CPersonListShowElements: loading from the picture library, head-icon libraries, release.
#include "PersonListShowElements.h"

#include "GbkText.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Fills the person-list look from a library's string table, where some strings hold numbers and
// others name the bitmap and icons to load next. LoadSkin replaces the earlier values, bitmap and
// list icons; head-icon libraries come separately, through LoadModules and a subclass's
// LoadModule. The element owns the bitmap, list icons and libraries, while the head icons are
// borrowed handles.
std::string ElementString(HINSTANCE library, UINT id) {
    return LoadSkinString(library, id, kElementStringBufferSize);
}

}  // namespace

void CPersonListShowElements::LoadSkin(HINSTANCE library) {
    m_nColor1 = ReadElementNumber(library, kPictureListColour1);
    m_nColor2 = ReadElementNumber(library, kPictureListColour2);
    m_nColor3 = ReadElementNumber(library, kPictureListColour3);
    m_nValue1284 = ReadElementNumber(library, kPictureListValue1284);
    m_nValue1285 = ReadElementNumber(library, kPictureListValue1285);
    m_nValue1286 = ReadElementNumber(library, kPictureListValue1286);
    m_nValue1287 = ReadElementNumber(library, kPictureListValue1287);
    m_listBitmap.Reset(
        LoadNamedBitmap(library, ElementString(library, kPictureListBitmap).c_str()));
    m_listIcons.clear();
    // The count is text from the library, so it is clamped before it drives the loop.
    const int count = ClampListIconCount(ReadElementNumber(library, kPictureListIconCount));
    for (int k = 1; k <= count; ++k) {
        // The icon names follow the count's own id: with a count of 3 they are read at that id
        // plus 1, 2 and 3. An icon that does not load still adds an empty entry, so entry k - 1
        // keeps belonging to name k.
        const UINT id = kPictureListIconCount + static_cast<UINT>(k);
        CIcon icon(LoadOwnedIcon(library, ElementString(library, id).c_str()));
        m_listIcons.push_back(std::move(icon));
    }
    SetHeadBaseName(ElementString(library, kPictureHeadLibraryBase));
}

void CPersonListShowElements::SetHeadBaseName(const std::string& baseName) {
    const std::string base = GbkTruncate(baseName, kHeadBaseNameLength);
    // The array is one byte longer than the longest name, so clearing it first leaves a
    // terminating zero and no rest of a longer earlier name.
    std::memset(m_szHeadBaseName, 0, sizeof m_szHeadBaseName);
    std::memcpy(m_szHeadBaseName, base.data(), base.size());
}

void CPersonListShowElements::LoadModules() {
    if (!m_headLibraries.empty()) return;
    for (char letter = 'a'; letter <= 'j'; ++letter) {
        if (!LoadModule(letter)) break;
    }
}

BOOL CPersonListShowElements::LoadModule(char) { return FALSE; }

std::vector<HICON> CPersonListShowElements::GetListIcons() const {
    std::vector<HICON> icons;
    for (const CIcon& icon : m_listIcons) icons.push_back(icon.Get());
    return icons;
}

std::vector<HMODULE> CPersonListShowElements::GetHeadLibraries() const {
    std::vector<HMODULE> libraries;
    for (const CLibrary& library : m_headLibraries) libraries.push_back(library.Get());
    return libraries;
}

void CPersonListShowElements::AddHeadLibrary(HMODULE library) {
    CLibrary owned(library);  // freed here should the vector not grow
    m_headLibraries.push_back(std::move(owned));
}

void CPersonListShowElements::CopyFrom(const CMFCShowElement& other) {
    CMFCShowElement::CopyFrom(other);
    const auto* list = dynamic_cast<const CPersonListShowElements*>(&other);
    // The cast gives null for another kind of element, whose window pairs were still appended
    // above. The self test is needed because a vector must not insert its own range into itself.
    if (list == nullptr || list == this) return;
    m_headIcons.insert(m_headIcons.end(), list->m_headIcons.begin(), list->m_headIcons.end());
}

void CPersonListShowElements::ReleaseResources() {
    m_listIcons.clear();
    m_listBitmap.Reset();
    for (CLibrary& library : m_headLibraries) library.Reset();
}

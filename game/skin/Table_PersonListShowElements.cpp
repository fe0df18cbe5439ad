// CTable_PersonListShowElements: loading one head-icon library and its icons.
#include "Table_PersonListShowElements.h"

#include "HeadIconLibraries.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

#include <utility>

namespace {

void Debug(const std::string& text) {
    OutputDebugStringA(("TarvekGame: head icons: " + text + "\n").c_str());
}

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::string CTable_PersonListShowElements::FullHeadLibraryPath(char letter) const {
    const std::string path = HeadIconLibraryPath(m_sHeadIconFolder, GetHeadBaseName(), letter);
    char full[MAX_PATH * 2] = {};
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    if (length == 0 || length >= sizeof full) return {};
    return full;
}

BOOL CTable_PersonListShowElements::LoadModule(char letter) {
    if (!IsPlainHeadBaseName(GetHeadBaseName())) {
        Debug(std::string("the base name \"") + GetHeadBaseName() + "\" is no plain file name");
        return FALSE;
    }
    const std::string path = FullHeadLibraryPath(letter);
    if (path.empty() || !IsFile(path)) return FALSE;  // the end of the libraries, no failure
    CLibrary library(OpenResourceLibrary(path.c_str()));
    if (!library) {
        Debug(path + " is no library");
        return FALSE;
    }
    const int count = ClampHeadIconCount(ReadElementNumber(library.Get(), kHeadIconCountString));
    const int first = static_cast<int>(GetHeadIconCount());
    for (int number = first; number < first + count; ++number) {
        CIcon icon(LoadOwnedIcon(library.Get(), HeadIconName(number).c_str()));
        AddHeadIcon(icon.Get());
        m_ownedHeadIcons.push_back(std::move(icon));
    }
    AddToHeadIconCount(count);
    AddHeadLibrary(library.Release());
    return TRUE;
}

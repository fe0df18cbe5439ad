// CTable_PersonListShowElements: the head-icon libraries through the portable loader, opened as
// data files by their full path.
#include "Table_PersonListShowElements.h"

#include "HeadIconLoader.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

#include <utility>

// The loader's platform side for one element: files, the library opened last, its icons.
class CTable_PersonListShowElements::CLibraryFiles : public IHeadIconLibraryFiles {
public:
    explicit CLibraryFiles(CTable_PersonListShowElements& element) : m_element(element) {}

    bool OpenLibrary(const std::string& path) override {
        char full[MAX_PATH * 2] = {};
        const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
        if (length == 0 || length >= sizeof full) return false;
        const DWORD attributes = GetFileAttributesA(full);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return false;  // the end of the libraries, no failure
        m_library = OpenResourceLibrary(full);
        if (m_library == nullptr) {
            Debug(std::string(full) + " is no library");
            return false;
        }
        m_element.AddHeadLibrary(m_library);  // owned by the element from here on
        return true;
    }
    long ReadIconCount() override { return ReadElementNumber(m_library, kHeadIconCountString); }
    void AppendIcon(const std::string& name) override {
        CIcon icon(LoadOwnedIcon(m_library, name.c_str()));
        m_element.AddHeadIcon(icon.Get());
        m_element.m_ownedHeadIcons.push_back(std::move(icon));
    }
    void Debug(const std::string& text) override {
        OutputDebugStringA(("TarvekGame: head icons: " + text + "\n").c_str());
    }

private:
    CTable_PersonListShowElements& m_element;
    HMODULE m_library = nullptr;
};

void CTable_PersonListShowElements::LoadModules() {
    LoadHeadIconLetters(!GetHeadLibraries().empty(),
                        [this](char letter) { return LoadModule(letter) != FALSE; });
}

BOOL CTable_PersonListShowElements::LoadModule(char letter) {
    CLibraryFiles files(*this);
    const int count = LoadHeadIconLibrary(files, m_sHeadIconFolder, GetHeadBaseName(), letter,
                                          static_cast<int>(GetHeadIconCount()));
    if (count < 0) return FALSE;
    AddToHeadIconCount(count);
    return TRUE;
}

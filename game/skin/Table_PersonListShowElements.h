// CTable_PersonListShowElements: the game's person-list element. On top of the picture library's
// look it loads the head-icon libraries "<folder>\room\<base><letter>.dll" ('a' to 'j', stopping
// at the first that does not load), numbering their icons "IDI_<k>" across all of them.
#pragma once

#include "PersonListShowElements.h"

#include "Handles.h"

#include <windows.h>

#include <string>
#include <vector>

class CTable_PersonListShowElements : public CPersonListShowElements {
public:
    CTable_PersonListShowElements() = default;

    // The folder under which "room" lies (the lobby's, else the program's); set before
    // LoadModules. A relative folder is taken from the current folder.
    void SetHeadIconFolder(const std::string& folder) { m_sHeadIconFolder = folder; }
    const std::string& GetHeadIconFolder() const { return m_sHeadIconFolder; }

    // Loads the libraries of the letters 'a' to 'j' in turn, stopping at the first that does
    // not load; nothing when libraries were loaded before (also when they were released since).
    void LoadModules() override;
    // Opens the letter's library as a data file (its code never runs) and appends its icons.
    // FALSE, with the reason on the debugger output, when the base name is no plain file name,
    // the file is missing or is no library. A library's count (string 1) is clamped to 0-1000;
    // a missing icon appends a null handle so that the numbers stay in step.
    BOOL LoadModule(char letter) override;

private:
    class CLibraryFiles;

    std::string m_sHeadIconFolder;
    // The head icons' own copies, kept for the life of the element: the base's head-icon vector
    // (and the elements it is copied into) hold them without owning them.
    std::vector<CIcon> m_ownedHeadIcons;
};

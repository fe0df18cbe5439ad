// Loading the head-icon libraries, apart from the platform: the letters tried in turn, the
// base-name check, the clamped count and the icons numbered across the libraries. The platform
// side (IHeadIconLibraryFiles) opens the files and loads the icons.
#pragma once

#include <functional>
#include <string>

class IHeadIconLibraryFiles {
public:
    virtual ~IHeadIconLibraryFiles() = default;
    // Opens the file as a resource library (data only, never run) and keeps it loaded; false
    // when the file is missing or is no library.
    virtual bool OpenLibrary(const std::string& path) = 0;
    // String 1 of the library opened last, as its leading decimal number (0 when missing).
    virtual long ReadIconCount() = 0;
    // Appends the named icon of the library opened last; a null handle when it lacks it.
    virtual void AppendIcon(const std::string& name) = 0;
    // Why a library was refused, for the debugger output.
    virtual void Debug(const std::string& text) = 0;
};

// Loads the letter's library "<folder>\room\<base><letter>.dll" and appends the icons numbered
// from firstNumber. Returns how many icons it added (0 to kMaxHeadIconsPerLibrary), or -1 when
// nothing was loaded: a base name that is no plain file name (the files are not touched), or a
// file that is missing or no library.
int LoadHeadIconLibrary(IHeadIconLibraryFiles& files, const std::string& folder,
                        const std::string& baseName, char letter, int firstNumber);

// Calls loadLetter with 'a', 'b', ... 'j' until one gives false; nothing at all when libraries
// were loaded before (anyLoaded). Returns how many letters loaded.
int LoadHeadIconLetters(bool anyLoaded, const std::function<bool(char)>& loadLetter);

// Loading the head-icon libraries: the walk over the letters and one library's icons.
#include "HeadIconLoader.h"

#include "HeadIconLibraries.h"

// Loads one letter's library through the platform interface, and walks the letters until one
// fails. The name is checked before a path is built, so a refused name opens no file.
int LoadHeadIconLibrary(IHeadIconLibraryFiles& files, const std::string& folder,
                        const std::string& baseName, char letter, int firstNumber) {
    if (!IsPlainHeadBaseName(baseName)) {
        files.Debug("the base name \"" + baseName + "\" is no plain file name");
        return -1;
    }
    if (!files.OpenLibrary(HeadIconLibraryPath(folder, baseName, letter))) return -1;
    const int count = ClampHeadIconCount(files.ReadIconCount());
    // Numbers run on across libraries: firstNumber 5 and count 3 ask for icons 5 to 7.
    for (int number = firstNumber; number < firstNumber + count; ++number)
        files.AppendIcon(HeadIconName(number));
    return count;
}

int LoadHeadIconLetters(bool anyLoaded, const std::function<bool(char)>& loadLetter) {
    if (anyLoaded) return 0;
    int loaded = 0;
    for (char letter = kFirstHeadLibraryLetter; letter <= kLastHeadLibraryLetter; ++letter) {
        // A gap ends the walk: without 'c', 'd' is not tried.
        if (!loadLetter(letter)) break;
        ++loaded;
    }
    return loaded;
}

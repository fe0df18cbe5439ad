// The receiver entries, words and placement of the magic-action dialogs.
#include "WordDialogModel.h"

#include "ActionItem.h"
#include "CatalogueTexts.h"
#include "PersonRecord.h"

#include <cstring>

namespace {

// Works out what the magic-action dialogs show and where they stand, without any window calls.
// ReceiverEntries puts "everybody" at index 0, and PreselectedEntry relies on that order to turn a
// person id into an entry index. PlaceWordDialog takes the rectangle from PlaceChoiceDialog, so
// the choice dialog is placed first.
constexpr int kChoiceWidth = 270;
constexpr int kChoiceHeight = 234;
constexpr int kChoiceRightGap = 275;
constexpr int kWordRightInset = 5;
constexpr int kCloseBoxSize = 40;
constexpr int kCloseBoxTop = 10;

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

std::vector<SReceiverEntry> ReceiverEntries(const std::vector<CPersonRecord*>& persons) {
    std::vector<SReceiverEntry> entries;
    entries.push_back({kTextEverybody, -1});
    for (const CPersonRecord* person : persons) {
        // Skipped nulls shift the later entries, so a person must be found by the entry's personId
        // and not by its position.
        if (person == nullptr) continue;
        SReceiverEntry entry;
        entry.text = Field(person->nickname, sizeof person->nickname) + "(" +
                     Field(person->username, sizeof person->username) + ")";
        if (person->status == kStatusWatching) entry.text += kTextWatcherMark;
        entry.personId = static_cast<int32_t>(person->id);
        entries.push_back(entry);
    }
    return entries;
}

int PreselectedEntry(const std::vector<SReceiverEntry>& entries, int32_t selectedPerson) {
    if (selectedPerson == -1) return 0;
    for (size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].personId == selectedPerson) return static_cast<int>(i);
    }
    // A selected person who is not among the entries falls back to "everybody".
    return 0;
}

std::string TrimWords(const std::string& words) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = words.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    // A non-blank character is known to exist here, so the second search cannot fail. For "  hi "
    // the positions are 2 and 3, giving a length of 2.
    return words.substr(first, words.find_last_not_of(blanks) - first + 1);
}

std::string ActionHeadline(const CActionItem& item) {
    return std::string(kTextNameLabel) + item.m_szName + kTextPriceLabel + item.m_szPrice;
}

SPlacement PlaceChoiceDialog(int clientLeft, int clientTop, int clientWidth, int clientHeight) {
    // In an 800 x 600 client area at 0,0 this gives x 525 and y 366: the right edge at 795 leaves
    // a gap of 5, and the bottom edge meets the client's.
    return {clientLeft + clientWidth - kChoiceRightGap, clientTop + clientHeight - kChoiceHeight,
            kChoiceWidth, kChoiceHeight};
}

SPlacement PlaceWordDialog(const SPlacement& choice, int width, int height) {
    // The word dialog stands directly on top of the choice dialog. With that one at 525,366, a
    // size of 200 x 100 gives x 590 and y 266.
    return {choice.x + choice.width - kWordRightInset - width, choice.y - height, width, height};
}

bool IsInPickerCloseBox(int clientWidth, int x, int y) {
    // kCloseBoxSize is the width of the box but also its bottom limit, so the box is 30 high: for
    // a client width of 300 it covers x 260 to 299 and y 10 to 39.
    return x >= clientWidth - kCloseBoxSize && x < clientWidth && y >= kCloseBoxTop &&
           y < kCloseBoxSize;
}

// What the magic-action word dialog shows and sends, apart from its window: the receiver
// entries, the preselected entry, the words to send, the dialogs' placement and header lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CActionItem;
struct CPersonRecord;

struct SReceiverEntry {
    std::string text;
    int32_t personId = -1;  // the entry's item data; -1 everybody
};

// "全部" (-1) first, then every person in order: "nickname(username)", with "(旁观)" after it
// for a watcher, and the person's id.
std::vector<SReceiverEntry> ReceiverEntries(const std::vector<CPersonRecord*>& persons);

// The entry to select: the first one after "全部" whose person id is selectedPerson, else 0
// ("全部"), also for -1 or a person who is no longer listed.
int PreselectedEntry(const std::vector<SReceiverEntry>& entries, int32_t selectedPerson);

// The words with white space removed at both ends; empty means no text is sent.
std::string TrimWords(const std::string& words);

// "名称:<name> 价格:<price>", with the texts as arguments (never as formats).
std::string ActionHeadline(const CActionItem& item);

struct SPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The choice dialog: 270 x 234 pixels at (client width - 275, client height - 234) of the table
// window's client area, whose top-left is at (clientLeft, clientTop) on the screen.
SPlacement PlaceChoiceDialog(int clientLeft, int clientTop, int clientWidth, int clientHeight);
// The word dialog in its own size, its bottom on the choice dialog's top and its right edge 5
// pixels left of the choice dialog's right edge (screen coordinates).
SPlacement PlaceWordDialog(const SPlacement& choice, int width, int height);

// The close box of both dialogs: from (right - 40, 10) to (right, 40) of the client area.
bool IsInPickerCloseBox(int clientWidth, int x, int y);

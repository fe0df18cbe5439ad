// CAvact_Adv_Item: one avatar of a person at the table, kept by the table control for a seat.
#pragma once

#include <cstddef>
#include <cstdint>

// Where the avatar picture sits inside the avatar board.
struct CAvactRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Kinds of avatar the table control plays.
enum : int32_t {
    kAvatarKindNotSet = -1,  // treated as a Flash movie by the table control
    kAvatarKindImage = 1,    // animated GIF or PNG; every item the game program makes
};

// Made and owned by the avatar catalogue, read in place by the table control (another module):
// a fixed layout with zero-terminated arrays.
class CAvact_Adv_Item {
public:
    static constexpr size_t kTextSize = 255;
    static constexpr size_t kMaxPathChars = 250;

    CAvact_Adv_Item();
    virtual ~CAvact_Adv_Item();

    // Stores at most kMaxPathChars characters of path.
    void SetImagePath(const char* path);
    void SetLink(const char* link);

    int32_t m_nPersonId = -1;     // -1: the item belongs to no person
    int32_t m_nAlternateId = -1;  // second key when m_nPersonId is -1; -1 none
    char m_szImagePath[kTextSize];
    char m_szLink[kTextSize];  // opened on a double-click; empty for none
    int32_t m_nSeconds = 5;    // how long the avatar shows before the seat's next one
    int32_t m_nKind = kAvatarKindNotSet;
    CAvactRect m_rcCore;
};

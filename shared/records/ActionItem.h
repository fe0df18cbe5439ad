// CActionItem: one magic action of the magic-action catalogue, read in place by the table control.
#pragma once

#include <cstddef>
#include <cstdint>

// Made and owned by the magic-action catalogue; the table control (another module) reads the
// name and the Flash path in place, so texts are fixed zero-terminated arrays that both modules
// read the same way, never library strings. Setters cut a text to its array.
class CActionItem {
public:
    static constexpr size_t kTextSize = 256;  // name and price: a 255-character profile value
    static constexpr size_t kPathSize = 520;  // folder, a backslash and a 255-character file name
    static constexpr int32_t kDefaultShowSize = 250;

    CActionItem();
    virtual ~CActionItem();

    void SetName(const char* text);
    void SetPrice(const char* text);
    void SetPreviewPath(const char* path);
    void SetFlashPath(const char* path);

    int32_t m_nID = 0;
    int16_t m_nTypeIndex = 0;
    char m_szName[kTextSize];
    char m_szPreviewPath[kPathSize];
    char m_szFlashPath[kPathSize];
    char m_szPrice[kTextSize];
    int32_t m_nShowWidth = kDefaultShowSize;
    int32_t m_nShowHeight = kDefaultShowSize;
};

// IHeadIconSource: the head icons of the person-list skin element, as the table driver reads them
// to give each seated person a picture. Handles stay owned by the element.
#pragma once

#include <cstdint>

class IHeadIconSource {
public:
    virtual ~IHeadIconSource() = default;
    // Number of head icons loaded (0 when the skin has none).
    virtual int GetHeadIconCount() const = 0;
    // The icon of head-picture number `index` (an HICON as an integer); 0 for none or out of range.
    virtual intptr_t GetHeadIconAt(int index) const = 0;
};

// CElementHeadIcons: the head icons of a person-list skin element as the table driver reads them
// (IHeadIconSource). It reads the element at each call, so icons loaded later are seen too.
#pragma once

#include "HeadIconSource.h"

class CPersonListShowElements;

class CElementHeadIcons : public IHeadIconSource {
public:
    explicit CElementHeadIcons(const CPersonListShowElements& element) : m_element(element) {}

    int GetHeadIconCount() const override;
    // Null (0) for a negative or too large index and for an icon its library lacks.
    intptr_t GetHeadIconAt(int index) const override;

private:
    const CPersonListShowElements& m_element;
};

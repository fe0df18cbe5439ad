// CElementHeadIcons: the element's head-icon vector, bounds checked.
#include "ElementHeadIcons.h"

#include "PersonListShowElements.h"

// Gives the table driver bounds-checked access to the element's icons, handing out handles as
// integers.
int CElementHeadIcons::GetHeadIconCount() const {
    return static_cast<int>(m_element.GetHeadIcons().size());
}

intptr_t CElementHeadIcons::GetHeadIconAt(int index) const {
    const auto& icons = m_element.GetHeadIcons();
    // With three icons, indexes 0 to 2 pass; 3 and -1 give 0.
    if (index < 0 || static_cast<size_t>(index) >= icons.size()) return 0;
    return reinterpret_cast<intptr_t>(icons[static_cast<size_t>(index)]);
}

// CTableShowElements: refreshing, copying, loading and releasing the table skin tree.
#include "TableShowElements.h"

#include <cstddef>

namespace {

// Appends the windows of each element of `from` to the element at the same index of `to`.
template <class To, class From>
void AppendListWindows(To& to, const From& from) {
    // Lists of different length are matched up to the shorter one; the rest stays untouched.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        // The qualified call runs the base class's copy even if the element's type overrides
        // CopyFrom.
        if (to[i] && from[i]) to[i]->CMFCShowElement::CopyFrom(*from[i]);
    }
}

}  // namespace

CTableShowElements::~CTableShowElements() { ReleaseResources(); }

void CTableShowElements::Refresh() {
    m_caption.Refresh();
    for (CTabShowElements& tab : m_tabs) {
        tab.NotifyControls();
        tab.Refresh();
    }
    m_personList.Refresh();
    m_room.Refresh();
    m_chat.Refresh();
    // front() below needs a non-empty list.
    if (m_firstList.empty()) return;
    // Only the first element notifies its controls, while the whole list is refreshed.
    if (m_firstList.front()) m_firstList.front()->NotifyControls();
    for (const auto& element : m_firstList) {
        if (element) element->Refresh();
    }
}

void CTableShowElements::CopyFrom(const CMFCShowElement& other) {
    const auto* tree = dynamic_cast<const CTableShowElements*>(&other);
    // A different kind of element is ignored, and so is the tree itself, whose list windows would
    // otherwise be appended to their own lists.
    if (tree == nullptr || tree == this) return;
    m_room.CopyFrom(tree->m_room);
    m_caption.CopyFrom(tree->m_caption);
    for (int i = 0; i < kTabCount; ++i) m_tabs[i].CopyFrom(tree->m_tabs[i]);
    m_personList.CopyFrom(tree->m_personList);
    m_chat.CopyFrom(tree->m_chat);
    AppendListWindows(m_firstList, tree->m_firstList);
    AppendListWindows(m_secondList, tree->m_secondList);
}

// Releases the two elements that LoadSkin loads. It must bear a second call: the application calls
// it before freeing its libraries, and the destructor calls it again.
void CTableShowElements::ReleaseResources() {
    m_caption.ReleaseResources();
    m_personList.ReleaseResources();
}

void CTableShowElements::LoadSkin(HINSTANCE picture) {
    m_caption.LoadSkin(picture);
    m_personList.LoadSkin(picture);
}

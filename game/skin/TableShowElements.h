// CTableShowElements: the table skin tree, the look of the table window's parts that come from
// the picture library. The application object holds one for the whole process; only its caption
// and person-list elements are loaded, the others are window registries that stay empty here.
#pragma once

#include "CaptionShowElements.h"
#include "PaneShowElements.h"
#include "Table_PersonListShowElements.h"

#include <windows.h>

#include <memory>
#include <vector>

class CTableShowElements : public CMFCShowElement {
public:
    static constexpr int kTabCount = 2;

    CTableShowElements() = default;
    // Releases what was loaded before the members go (in reverse order).
    ~CTableShowElements() override;

    // The caption; each tab told, then refreshed; the person list, room and chat; then, when the
    // first list has elements, its first element told and every element of it refreshed. The
    // splitter, tree and second list are not refreshed (their windows are redrawn by their own).
    void Refresh() override;
    // Only from another tree: the room, caption, both tab, person-list and chat elements copy
    // through their own operation, and each element of both lists appends the windows of the
    // element at the same index of the other tree (an index this tree lacks is skipped).
    void CopyFrom(const CMFCShowElement& other) override;
    // The caption's, then the person list's.
    void ReleaseResources() override;
    // The caption element, then the person-list element, from the picture library (may be null:
    // then every value is 0 or empty).
    void LoadSkin(HINSTANCE picture);

    CCaptionShowElements& GetCaptionElement() { return m_caption; }
    CTable_PersonListShowElements& GetPersonListElement() { return m_personList; }
    CTabShowElements& GetTabElement(int index) { return m_tabs[index]; }
    CRoomShowElements& GetRoomElement() { return m_room; }
    CChatShowElements& GetChatElement() { return m_chat; }
    CSplitterShowElements& GetSplitterElement() { return m_splitter; }
    CTreeShowElements& GetTreeElement() { return m_tree; }
    // The further elements, empty in this program. The first list's elements are told and
    // redrawn as the tab elements are, so they are tab elements.
    std::vector<std::unique_ptr<CTabShowElements>>& GetFirstList() { return m_firstList; }
    std::vector<std::unique_ptr<CMFCShowElement>>& GetSecondList() { return m_secondList; }

private:
    // Members in this order; destroyed in reverse.
    CCaptionShowElements m_caption;
    CTabShowElements m_tabs[kTabCount];
    CRoomShowElements m_room;
    std::vector<std::unique_ptr<CTabShowElements>> m_firstList;
    CTable_PersonListShowElements m_personList;
    std::vector<std::unique_ptr<CMFCShowElement>> m_secondList;
    CChatShowElements m_chat;
    CSplitterShowElements m_splitter;
    CTreeShowElements m_tree;
};

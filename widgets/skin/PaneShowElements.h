// The skin elements that take part in the table skin tree only as window registries in this
// program: chat, tree, tab, splitter and room. Grouped in one file because each is a few lines.
#pragma once

#include "ShowElement.h"

// Refreshed like every element: tell, then redraw.
class CChatShowElements : public CMFCShowElement {};

// The tree, tab and splitter elements only redraw their windows on a refresh.
class CTreeShowElements : public CMFCShowElement {
public:
    void Refresh() override { RedrawOnly(); }
};

class CTabShowElements : public CMFCShowElement {
public:
    void Refresh() override { RedrawOnly(); }
    // Tells every window to tell without redrawing; the skin tree calls it before Refresh.
    void NotifyControls() { NotifyAll(); }
};

class CSplitterShowElements : public CMFCShowElement {
public:
    void Refresh() override { RedrawOnly(); }
};

// Its copy replaces the window lists instead of appending to them. The three loader operations
// the room element has elsewhere do nothing in this program and are left out.
class CRoomShowElements : public CMFCShowElement {
public:
    void CopyFrom(const CMFCShowElement& other) override {
        if (&other == this) return;
        ClearWindows();
        CMFCShowElement::CopyFrom(other);
    }
};

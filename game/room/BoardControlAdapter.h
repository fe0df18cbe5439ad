// CBoardControlAdapter: IBoardControl over the hosted show-board control's interface, called by
// vtable position; every status checked.
#pragma once

#include "HostedPaneControl.h"
#include "InterfacePtr.h"
#include "RoomControlSlots.h"
#include "RoomControls.h"

// Joins two views of one hosted control: the slot interface in m_p for drawing and data calls, and
// the pane wrapper in m_window for position, skin registration and status checks. Callers see just
// IBoardControl and learn from a bool whether a call passed the check.
class CBoardControlAdapter : public IBoardControl {
public:
    CBoardControlAdapter(CInterfacePtr<IShowBoardSlots> control, CControlContainer& controls,
                         UINT controlId, CMFCShowElement* element, HWND context);

    void Move(int x, int y, int cx, int cy) override { m_window.MoveWindow(x, y, cx, cy); }
    void RegisterSkin() override { m_window.Register(); }
    void UnregisterSkin() override { m_window.Unregister(); }

    bool CreateTextItem(long item, long row) override;
    bool CreateCardItem(long item, long row) override;
    bool CreateRow(long row) override;
    bool SetBoardColour(long colour, long value) override;
    bool SetSkinModule(intptr_t module) override;
    bool ShowText(long row, long item, long length, const char* text) override;
    // Accepts 25 or 38 as the method. Other values are passed to the check as a failure.
    bool SetCardBitmaps(int method, intptr_t cardsSmall, intptr_t cardsBack) override;
    bool SetDisplayValue(long value) override;
    bool Call30() override;
    bool ShowCards(long item, long row, long count, const card* cards) override;
    bool ClearCards(long item, long row) override;
    bool Call33(long a, long b) override;
    bool Call34(long item, long row, long c, long d) override;

private:
    // Declared before m_window and therefore destroyed after it, so the interface is still held
    // while the window wrapper is torn down.
    CInterfacePtr<IShowBoardSlots> m_p;
    CHostedPaneControl m_window;
};

// CChatControlAdapter: IChatControl over the hosted chat control's interface, called by vtable
// position; every status checked.
#pragma once

#include "HostedPaneControl.h"
#include "InterfacePtr.h"
#include "RoomControlSlots.h"
#include "RoomControls.h"

// Presents the hosted chat control as IChatControl. Content calls go through the slot interface in
// m_p, while moving and skin registration go straight to m_window, which also judges the status of
// the content calls.
class CChatControlAdapter : public IChatControl {
public:
    CChatControlAdapter(CInterfacePtr<IGameChatSlots> control, CControlContainer& controls,
                        UINT controlId, CMFCShowElement* element, HWND context);

    void Move(int x, int y, int cx, int cy) override { m_window.MoveWindow(x, y, cx, cy); }
    void RegisterSkin() override { m_window.Register(); }
    void UnregisterSkin() override { m_window.Unregister(); }

    // The method must be one of the slot numbers listed in the switch of the implementation.
    // Others return the result of a failed check.
    bool SetSkinValue(int method, long value) override;
    bool AddLine(const CChatTextStyle& style, long flag, const char* text) override;
    bool SetChatColour(long colour) override;
    bool ShowAdvertLine(const CChatTextStyle& style, const char* link, const char* text) override;
    bool SetChatTarget(const char* nickname) override;
    bool CallWithoutArguments(int method) override;
    bool ShowPreparedLine(const CChatActionLine& line) override;

private:
    // Constructed first and destroyed last, so it outlives the window wrapper below.
    CInterfacePtr<IGameChatSlots> m_p;
    CHostedPaneControl m_window;
};

// CPersonListControlAdapter: IPersonListControl over the hosted person-list control's
// interface, called by vtable position; every status checked.
#pragma once

#include "HostedPaneControl.h"
#include "InterfacePtr.h"
#include "RoomControlSlots.h"
#include "RoomControls.h"

// Splits the person list's calls between two members. Moves and skin registration go straight to
// m_window and report nothing back, while the other calls reach the control through m_p and return
// m_window's verdict on the status. SetValue covers several one-argument methods through a number.
class CPersonListControlAdapter : public IPersonListControl {
public:
    CPersonListControlAdapter(CInterfacePtr<IPersonListSlots> control, CControlContainer& controls,
                              UINT controlId, CMFCShowElement* element, HWND context);

    void Move(int x, int y, int cx, int cy) override { m_window.MoveWindow(x, y, cx, cy); }
    void RegisterSkin() override { m_window.Register(); }
    void UnregisterSkin() override { m_window.Unregister(); }

    bool SetValue(int method, long value) override;
    bool SetImageLists(intptr_t heads, intptr_t icons) override;
    bool AddPerson(CPersonRecord* person) override;
    bool Refresh() override;
    bool Call17(long a) override;
    bool AddCommand(CMakeFriendAndDislike* command) override;
    bool SelectPerson(CPersonRecord* person) override;
    bool SetSkinModule(intptr_t module) override;
    bool RemovePerson(CPersonRecord* person) override;
    bool AddColumn(const CPersonColumn& column) override;
    bool BeginColumns() override;
    bool Call26() override;
    bool SetListBitmap(intptr_t bitmap) override;
    bool SetDoubleTable(long a, long seats) override;
    bool SetUp(long value) override;

private:
    // Declared before m_window, so m_window is built after it and destroyed before it; the
    // interface is still held while m_window is torn down.
    CInterfacePtr<IPersonListSlots> m_p;
    CHostedPaneControl m_window;
};

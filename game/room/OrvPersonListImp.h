// COrvPersonListImp: the person-list pane. Hosts the person-list control, gives it its look from
// the person-list skin element, adds and removes the table's persons and keeps the selected one.
#pragma once

#include "RoomControls.h"
#include "SessionPeers.h"
#include "VRoomImp.h"

#include <memory>
#include <vector>

class COrvPersonListImp : public VRoomImp, public IOrvPersonList {
public:
    COrvPersonListImp() = default;
    // Leaves the skin element; the control goes before the command objects it was handed.
    ~COrvPersonListImp() override;
    COrvPersonListImp(const COrvPersonListImp&) = delete;
    COrvPersonListImp& operator=(const COrvPersonListImp&) = delete;

    // The element's look (methods 9-15, 28, the image lists by 7), then RegisterSkin.
    void ApplySkin() override;
    // The same values without the image lists, then a refresh.
    void ReapplySkin() override;
    // CreateListControl, then OnCreated; "创建人员列表错误" and 0 without a control.
    int Create(IRoomHost& host) override;
    void Move(int x, int y, int cx, int cy) override;

    virtual bool CreateListControl() = 0;
    virtual void CreateCommands() = 0;
    virtual void OnCreated() { CreateCommands(); }
    void UnregisterSkin();
    void RegisterSkin();
    void SelectPerson(CPersonRecord* person);
    // IOrvPersonList. A removed selected person is no longer selected.
    void AddPerson(CPersonRecord* person) override;
    void RemovePerson(CPersonRecord* person) override;
    void Call17(long a);
    void RefreshList();
    void AddColumn(const CPersonColumn& column);
    void BeginColumns();
    void Call26();
    virtual void ShowPersonMenu(CPersonRecord* person) = 0;
    // The context menu's resource, kept by the host.
    void LoadMenu(int menuId);
    void ShowContextMenu(CPersonRecord* person, int x, int y);
    void SetDoubleTable(long a, long seats);
    void SetUp(long value);

    CPersonRecord* GetSelectedPerson() const { return m_pSelected; }
    IPersonListControl* GetControl() const { return m_pControl.get(); }
    size_t GetCommandCount() const { return m_commands.size(); }

protected:
    void AddCommand(std::unique_ptr<CMakeFriendAndDislike> command);
    void ApplyLook(bool withImageLists);
    bool Checked(bool ok, const char* what);
    void Debug(const char* text);

    IRoomHost* m_pHost = nullptr;
    std::vector<std::unique_ptr<CMakeFriendAndDislike>> m_commands;
    std::unique_ptr<IPersonListControl> m_pControl;
    CPersonRecord* m_pSelected = nullptr;
    bool m_bRegistered = false;
};

// CAction_Manager: the magic-action catalogue, its proposed receiver and received actions.
#pragma once

#include "ActionItem.h"
#include "SessionPeers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ICatalogueFiles;
class IMagicActionTable;

// Limits of the catalogue file: types and items past them are skipped.
constexpr int32_t kMaxActionTypes = 32;
constexpr int32_t kMaxActionsPerType = 256;
constexpr size_t kMaxActions = 1024;
constexpr int32_t kNoSelectedPerson = -1;  // everybody

// Owned by the play table, which sets the base folder and itself as owner, then loads the file
// once; the choice dialog reads the items and the word dialog the selected person.
class CAction_Manager : public IAction_Manager {
public:
    explicit CAction_Manager(ICatalogueFiles& files);
    virtual ~CAction_Manager();
    CAction_Manager(const CAction_Manager&) = delete;
    CAction_Manager& operator=(const CAction_Manager&) = delete;

    void SetBaseFolder(const char* folder);
    void SetOwner(IMagicActionTable* owner) { m_pOwner = owner; }
    // Appends the items of config\actionconfig.ini below the base folder, type by type in file
    // order; nothing else is checked (an empty file value gives the folder and a backslash).
    void LoadConfig();
    // The first item with that id whose type index, widened with its sign, equals type.
    CActionItem* FindItem(int type, int id) const;
    // A relayed action (3040): plays it when the catalogue holds it and tells it in the chat when
    // the sender is at the table. An unknown action is neither played nor told.
    void OnMagicAction(const CMagicActionMessage& message) override;

    const std::vector<CActionItem*>& GetItems() const { return m_itemView; }
    const std::string& GetFlashFolder() const { return m_sFlashFolder; }
    // The proposed receiver as a person id (kNoSelectedPerson: everybody). Read through
    // GetSelectedPerson, which looks it up among the table's persons each time, so a person who
    // has left reads as null (everybody), never a freed record.
    void SetSelectedPerson(int32_t personId) { m_nSelectedPerson = personId; }
    int32_t GetSelectedPersonId() const { return m_nSelectedPerson; }
    CPersonRecord* GetSelectedPerson() const;

private:
    CPersonRecord* FindPerson(int32_t id) const;

    ICatalogueFiles& m_files;
    std::string m_sFlashFolder;
    std::string m_sPreviewFolder;
    std::string m_sBaseFolder;
    int32_t m_nSelectedPerson = kNoSelectedPerson;
    std::vector<std::unique_ptr<CActionItem>> m_items;
    std::vector<CActionItem*> m_itemView;
    IMagicActionTable* m_pOwner = nullptr;
};

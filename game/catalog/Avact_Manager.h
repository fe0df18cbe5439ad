// CAvact_Manager: the avatar catalogue, its settings file and default avatars, and the hand-over
// of every person's avatar to the seats.
#pragma once

#include "Avact_Adv_Item.h"
#include "SessionPeers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ICatalogueFiles;
class IMagicActionTable;

// Owned by the play table, which sets the base folder and itself as owner and loads the settings
// once; the session's avatar messages append items and call AssignToSeats.
class CAvact_Manager : public IAvact_Manager {
public:
    explicit CAvact_Manager(ICatalogueFiles& files);
    virtual ~CAvact_Manager();
    CAvact_Manager(const CAvact_Manager&) = delete;
    CAvact_Manager& operator=(const CAvact_Manager&) = delete;

    void SetBaseFolder(const char* folder);
    void SetOwner(IMagicActionTable* owner) { m_pOwner = owner; }
    // The avatar folder and the sizes of config\avatarconfig.ini below the base folder.
    void LoadConfig();

    // IAvact_Manager
    CAvact_Adv_Item* FindItem(int32_t personId) override;
    // The male default for any sex but 0, the female one for 0. Both keys are read the first time
    // only (their path is never empty: at least the avatar folder and a backslash).
    std::string GetDefaultAvatar(const CPersonRecord& person) override;
    // SetAvactItem (seatno, item) for every person of the table, in its order, who has an item.
    void AssignToSeats() override;
    void AddItem(std::unique_ptr<CAvact_Adv_Item> item) override;
    std::string GetBaseFolder() override { return m_sBaseFolder; }
    CAvactRect GetCoreRect() override { return m_rcCore; }
    bool FileExists(const std::string& path) override;

    const std::vector<std::unique_ptr<CAvact_Adv_Item>>& GetItems() const { return m_items; }
    int32_t GetOriginWidth() const { return m_nOriginWidth; }
    int32_t GetOriginHeight() const { return m_nOriginHeight; }

private:
    ICatalogueFiles& m_files;
    std::string m_sAvatarFolder;
    std::string m_sBaseFolder;
    std::string m_sMaleDefault;
    std::string m_sFemaleDefault;
    std::vector<std::unique_ptr<CAvact_Adv_Item>> m_items;
    int32_t m_nOriginWidth = 0;
    int32_t m_nOriginHeight = 0;
    CAvactRect m_rcCore;
    IMagicActionTable* m_pOwner = nullptr;
};

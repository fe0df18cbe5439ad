// Partial stand-ins for the table components the session talks to that are not built yet: the
// avatar catalogue and the magic-action catalogue. Each only
// records (or ignores) what it receives, so that the session runs end to end; the real component
// replaces its stand-in when it is built.
#pragma once

#include "SessionPeers.h"

#include <cstdint>
#include <memory>
#include <vector>

// Avatar catalogue stand-in: owns the items it is given and finds them by person; knows no
// default avatar and no files, so every avatar is the (empty) default.
class CPartialAvatars : public IAvact_Manager {
public:
    virtual ~CPartialAvatars() = default;
    CAvact_Adv_Item* FindItem(int32_t personId) override;
    std::string GetDefaultAvatar(const CPersonRecord& person) override;
    void AssignToSeats() override { ++m_nAssignCount; }
    void AddItem(std::unique_ptr<CAvact_Adv_Item> item) override;
    std::string GetBaseFolder() override { return std::string(); }
    CAvactRect GetCoreRect() override { return CAvactRect(); }
    bool FileExists(const std::string&) override { return false; }

    std::vector<std::unique_ptr<CAvact_Adv_Item>> m_items;
    int m_nAssignCount = 0;
};

// Magic-action catalogue stand-in: counts the relayed actions; nothing is played.
class CPartialActions : public IAction_Manager {
public:
    virtual ~CPartialActions() = default;
    void OnMagicAction(const CMagicActionMessage& message) override;
    int m_nActionCount = 0;
};

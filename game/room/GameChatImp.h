// CGameChatImp: the game's chat pane; creates the chat control through the table window's host
// and answers the pane's questions about the user from the table's persons.
#pragma once

#include "OrvChatImp.h"

class CGameChatImp : public COrvChatImp {
public:
    // persons: the application's persons; driver: the table driver (my record, joint seats),
    // given when the table driver exists.
    explicit CGameChatImp(IVelmotApp& persons) : m_persons(persons) {}
    ~CGameChatImp() override = default;

    void SetTableDriver(IOrvPokeVelmot* driver) { m_pDriver = driver; }

    bool CreateChatControl() override;
    CPersonRecord* GetMe() override { return m_pDriver != nullptr ? m_pDriver->GetMe() : nullptr; }
    int QueryZero() override { return 0; }
    CPersonRecord* FindPersonBySeat(short seat, short status) override {
        return m_persons.FindPerson(0, seat, status);
    }
    // The desk is ignored.
    CPersonRecord* FindPersonAtSeat(short, short seat, short status) override {
        return m_persons.FindPerson(0, seat, status);
    }
    std::vector<uint32_t> GetBlockList() override { return {}; }
    void GetSectionNames(std::string& first, std::string& second) override {
        first = "chatset";
        second = "cmdset";
    }
    void OnThreeArguments(long, long, long) override {}
    void OnTwoArguments(long, long) override {}
    void OnNoArguments() override {}
    bool IsChatEnabled() override { return true; }
    void OnEvent2() override {}
    void OnEvent3() override {}
    CPersonRecord* FindPersonById(uint32_t id) override { return m_persons.FindPersonById(id); }
    short GetJointSeatNo(short desk, short seat) override {
        return m_pDriver != nullptr ? m_pDriver->GetJointSeatNo(desk, seat) : seat;
    }

private:
    IVelmotApp& m_persons;
    IOrvPokeVelmot* m_pDriver = nullptr;
};

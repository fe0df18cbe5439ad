// Fakes of the catalogue tests: a recording play table and person records.
#pragma once

#include "ActionItem.h"
#include "ChatActionLine.h"
#include "MagicActionTable.h"
#include "PersonRecord.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Takes the place of the play table in the tests: it serves a list of person records that a test
// may edit, and it appends each call it receives to a public vector for the test to check. Played,
// sent and previewed actions share one record type, so sent and previewed ones get sender 0, and
// previewed ones also kind 0. A null text is recorded as "(null)", which keeps it apart from an
// empty text.
struct SPlayedAction {
    int32_t senderId;
    int32_t receiverId;
    int16_t kind;
    const CActionItem* item;
    std::string text;
};

class CFakeMagicActionTable : public IMagicActionTable {
public:
    // The returned pointer stays valid until RemovePerson takes that id: the record lives on the
    // heap, so growth of the vectors moves only pointers.
    CPersonRecord* AddPerson(uint32_t id, const char* nickname, const char* username,
                             int16_t status = kStatusPlaying, int16_t seat = 0, int16_t sex = 1) {
        auto person = std::make_unique<CPersonRecord>(CPersonRecord{});
        person->id = id;
        // The record starts zeroed and the last byte is left alone, so a name that is too long is
        // cut but still terminated.
        std::strncpy(person->nickname, nickname, sizeof person->nickname - 1);
        std::strncpy(person->username, username, sizeof person->username - 1);
        person->status = status;
        person->seatno = seat;
        person->sex = sex;
        m_view.push_back(person.get());
        m_owned.push_back(std::move(person));
        return m_view.back();
    }
    void RemovePerson(uint32_t id) {
        for (size_t i = 0; i < m_view.size(); ++i) {
            if (m_view[i]->id == id) {
                // Both vectors are erased at the same index to stay parallel; the view goes first,
                // as the second erase destroys the record.
                m_view.erase(m_view.begin() + static_cast<long>(i));
                m_owned.erase(m_owned.begin() + static_cast<long>(i));
                return;
            }
        }
    }

    const std::vector<CPersonRecord*>& GetPersons() override { return m_view; }
    void PlayMagicAction(int32_t senderId, int32_t receiverId, int16_t kind,
                         const CActionItem* item, const char* text) override {
        m_played.push_back({senderId, receiverId, kind, item, text != nullptr ? text : "(null)"});
    }
    void ShowChatText(const CChatActionLine& line) override { m_lines.push_back(line); }
    void SetAvactItem(int16_t seat, CAvact_Adv_Item* item) override {
        m_seats.push_back({seat, item});
    }
    std::string GetImageFolder() const override { return m_imageFolder; }
    void SendMagicAction(int32_t receiverId, int16_t kind, const CActionItem* item,
                         const char* text) override {
        m_sent.push_back({0, receiverId, kind, item, text != nullptr ? text : "(null)"});
    }
    void PlayPersonAction(int32_t receiverId, const CActionItem* item, const char* text) override {
        m_previewed.push_back({0, receiverId, 0, item, text != nullptr ? text : "(null)"});
    }

    std::string m_imageFolder = "C:\\game\\image";
    std::vector<SPlayedAction> m_played, m_sent, m_previewed;
    std::vector<CChatActionLine> m_lines;
    std::vector<std::pair<int16_t, CAvact_Adv_Item*>> m_seats;

private:
    std::vector<std::unique_ptr<CPersonRecord>> m_owned;
    std::vector<CPersonRecord*> m_view;
};

// IMagicActionTable: the play-table operations the catalogues and the magic-action dialogs call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CActionItem;
class CAvact_Adv_Item;
struct CChatActionLine;
struct CPersonRecord;

// Implemented by the play table (COrvPokeVelmotImp), which owns the catalogues and the dialogs.
// Person ids are the records' ids; -1 as a receiver means everybody at the table.
class IMagicActionTable {
public:
    // Everybody at the table, players and watchers, in the application's order.
    virtual const std::vector<CPersonRecord*>& GetPersons() = 0;
    // Plays a received action on the table control; text may be null.
    virtual void PlayMagicAction(int32_t senderId, int32_t receiverId, int16_t kind,
                                 const CActionItem* item, const char* text) = 0;
    // Hands a prepared line to the chat control unchanged.
    virtual void ShowChatText(const CChatActionLine& line) = 0;
    // Gives the avatar to the table control at the location of that server seat.
    virtual void SetAvactItem(int16_t seat, CAvact_Adv_Item* item) = 0;

    // The folder of the dialogs' images.
    virtual std::string GetImageFolder() const = 0;
    // Sends the action to the table (message 3040); text null for none.
    virtual void SendMagicAction(int32_t receiverId, int16_t kind, const CActionItem* item,
                                 const char* text) = 0;
    // Plays the action here only, as the receiver would see it.
    virtual void PlayPersonAction(int32_t receiverId, const CActionItem* item,
                                  const char* text) = 0;

protected:
    ~IMagicActionTable() = default;
};

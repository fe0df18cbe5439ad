// The components the session messages act on, as the session sees them: the table driver, the
// application object's persons, the chat pane, the person-list pane and the two catalogues. Each
// is implemented by the class it is named after when that class is built.
#pragma once

#include "Avact_Adv_Item.h"
#include "PersonRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CActionItem;
class CMagicActionMessage;
struct CChatTextStyle;

// The table driver (COrvPokeVelmotImp / CPigVelmotImp): its operations that the session calls.
class IOrvPokeVelmot {
public:
    // My own record (GetMe); null only before the lobby has given it.
    virtual CPersonRecord* GetMe() = 0;
    // Seat numbers between the lobby's desk and seat and the server's (double tables).
    virtual short GetRealDeskNo(short desk, short seat) = 0;
    virtual short GetJointSeatNo(short desk, short seat) = 0;
    virtual short GetDeskSeatNo(short desk, short jointSeat) = 0;
    // The start result of the person-state and start-status messages (0 ends the game).
    virtual void OnStartResult(short code) = 0;
    // Login refused: shows the table message "不能连接服务器，游戏结束"; the session has set
    // leaving.
    virtual void OnLoginRefused() = 0;
    virtual void OnPersonOffline(uint32_t personId) = 0;
    virtual void OnPersonLeft(uint32_t personId, short reason) = 0;
    virtual void OnExitRequest(uint32_t personId) = 0;
    // Gives the table control the person and head icon of a location.
    virtual void UpdateSeat(short loc) = 0;
    // Posts WM_CLOSE to the main window.
    virtual void CloseGame() = 0;
    // A local line in the chat pane (the style's colour set, the rest in its default state).
    virtual void AddChatLine(const CChatTextStyle& style, const char* text) = 0;
    // A prepared line for the chat control (CChatActionLine: kind 1, the two marks, the item).
    virtual void ShowChatText(const char* text, int16_t firstMark, int16_t secondMark,
                              const CActionItem* item) = 0;
    virtual void PlaySkinSound(const char* name) = 0;
    // Number of head icons of the person-list skin element (0 when the skin has none).
    virtual int GetHeadIconCount() = 0;
    // g_bPlayer: I am a counted player (my plays go to the rules control).
    virtual void SetCountedPlayer(bool player) = 0;
    // A game message 601-647, its body copied at its fixed size (size bytes).
    virtual void OnGameMessage(uint16_t id, const uint8_t* body, size_t size) = 0;
    // Review mode's step timer 210; false once the last stored play is reached (the timer stops).
    virtual bool OnReviewStep() = 0;

protected:
    ~IOrvPokeVelmot() = default;
};

// The application object's person list (CVelmotApp): everybody at the table.
class IVelmotApp {
public:
    virtual const std::vector<CPersonRecord*>& GetPersons() = 0;
    // The first record with that desk and seat and status (the desk counts on double tables only).
    virtual CPersonRecord* FindPerson(short desk, short seat, short status) = 0;
    // The first record with that id. The application's store answers from its index; this
    // default walks the list, for stores that keep none.
    virtual CPersonRecord* FindPersonById(uint32_t id) {
        for (CPersonRecord* person : GetPersons()) {
            if (person != nullptr && person->id == id) return person;
        }
        return nullptr;
    }
    // Appends a record; the application owns it from then on. Returns the stored record, or null
    // when the record is refused (the table holds kMaxTablePersons).
    virtual CPersonRecord* AddPersonRecord(std::unique_ptr<CPersonRecord> record) = 0;
    // Takes the record out of the list and destroys it.
    virtual void RemovePersonRecord(CPersonRecord* record) = 0;

protected:
    ~IVelmotApp() = default;
};

// The chat pane (COrvChatImp). Asked for every accepted message before the game's own dispatch.
class IOrvChat {
public:
    // Takes 3009, 3021 and 3819 (shows the line, asks for the next header) and answers true;
    // answers false for any other id. length is the frame's length field (body + 17).
    virtual bool OnChatMessage(uint16_t id, uint32_t length, const uint8_t* body,
                               size_t bodySize) = 0;

protected:
    ~IOrvChat() = default;
};

// The person-list pane (COrvPersonListImp).
class IOrvPersonList {
public:
    virtual void AddPerson(CPersonRecord* person) = 0;
    virtual void RemovePerson(CPersonRecord* person) = 0;

protected:
    ~IOrvPersonList() = default;
};

// The avatar catalogue (CAvact_Manager), which owns the avatar items.
class IAvact_Manager {
public:
    virtual CAvact_Adv_Item* FindItem(int32_t personId) = 0;
    // Full path of the default avatar for the person's sex.
    virtual std::string GetDefaultAvatar(const CPersonRecord& person) = 0;
    // Hands every person's avatar item to the play table.
    virtual void AssignToSeats() = 0;
    virtual void AddItem(std::unique_ptr<CAvact_Adv_Item> item) = 0;
    // The folder above the lobby's resource folder; avatars lie in its "kvshow" folder.
    virtual std::string GetBaseFolder() = 0;
    virtual CAvactRect GetCoreRect() = 0;
    virtual bool FileExists(const std::string& path) = 0;

protected:
    ~IAvact_Manager() = default;
};

// The magic-action catalogue (CAction_Manager).
class IAction_Manager {
public:
    // A magic action relayed by the server (message 3040).
    virtual void OnMagicAction(const CMagicActionMessage& message) = 0;

protected:
    ~IAction_Manager() = default;
};

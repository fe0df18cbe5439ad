// CSessionFuzzWorld: the session's surroundings in the session fuzz target.
#include "SessionFuzzWorld.h"

#include "ChatMessageHeader.h"
#include "OrvChatMessage_InDesk.h"
#include "Person.h"
#include "PersonRecord.h"

#include <cstring>

// Plays the session's surroundings in memory, so that a fuzz run needs no network or window. The
// constructor seats one known person, me, and GetPeers then hands the session this object in most
// roles, with the person list and chat as members. Calls from the session are counted, or their
// data is read byte by byte so that a sanitizer notices a bad pointer or length. GetCounts gives
// the totals once the input has run.
CSessionFuzzWorld::CSessionFuzzWorld(int headIcons) : m_nHeadIcons(headIcons) {
    PERSON me;
    // Fields not set below would otherwise hold stack bytes, and the same input could behave
    // differently between runs.
    std::memset(&me, 0, sizeof me);
    me.id = kMyId;
    std::strcpy(me.username, "me");
    me.deskno = 3;
    me.seatno = 1;
    m_settings.AddPerson(me);
    m_settings.SetMyID(static_cast<int32_t>(kMyId));
}

// The peers are plain pointers into this object, so it must outlive the session. The chat member
// is also connected here, before the session can pass it a message.
CSessionPeers CSessionFuzzWorld::GetPeers() {
    CSessionPeers peers;
    peers.m_pSocket = this;
    peers.m_pTimers = this;
    peers.m_pNotices = this;
    peers.m_pDriver = this;
    peers.m_pApp = &m_persons;
    peers.m_pChat = this;
    peers.m_pPersonList = &m_personList;
    m_chat.SetTableDriver(this);
    m_chat.SetSocket(this);
    peers.m_pAvatars = this;
    peers.m_pActions = this;
    return peers;
}

CSessionFuzzCounts CSessionFuzzWorld::GetCounts() {
    CSessionFuzzCounts counts = m_counts;
    // Taken from the person list at the time of the call, unlike the counters that grow during the
    // run.
    counts.m_nPersonsHeld = m_persons.GetPersons().size();
    return counts;
}

// Adding up the bytes forces a read of the whole string as far as its terminator. The text must
// not be null.
void CSessionFuzzWorld::Use(const char* text) {
    while (*text != '\0') m_nTouched += static_cast<uint8_t>(*text++);
}

// Reports success without calling back; the code that runs the input delivers OnSockConnect
// itself.
bool CSessionFuzzWorld::Connect(const std::string& host, long) {
    Use(host.c_str());
    ++m_counts.m_nConnects;
    return true;
}

void CSessionFuzzWorld::Send(const uint8_t* data, size_t count) {
    for (size_t i = 0; i < count; ++i) m_nTouched += data[i];
}

// Desk 3, seat 1 gives 3; a negative desk or seat gives -1. The two seat lookups below follow the
// same rule but return the seat.
short CSessionFuzzWorld::GetRealDeskNo(short desk, short seat) {
    return desk < 0 || seat < 0 ? -1 : desk;
}

short CSessionFuzzWorld::GetJointSeatNo(short desk, short seat) {
    return desk < 0 || seat < 0 ? -1 : seat;
}

short CSessionFuzzWorld::GetDeskSeatNo(short desk, short seat) {
    return desk < 0 || seat < 0 ? -1 : seat;
}

void CSessionFuzzWorld::AddChatLine(const CChatTextStyle& style, const char* text) {
    Use(style.m_szFace);
    Use(text);
}

void CSessionFuzzWorld::OnGameMessage(uint16_t, const uint8_t* body, size_t size) {
    ++m_counts.m_nGameMessages;
    for (size_t i = 0; i < size; ++i) m_nTouched += body[i];
}

bool CSessionFuzzWorld::OnChatMessage(uint16_t id, uint32_t length, const uint8_t* body,
                                      size_t bodySize) {
    // The real chat handler decides first: a message it declines is neither counted nor parsed
    // again.
    if (!m_chat.OnChatMessage(id, length, body, bodySize)) return false;
    ++m_counts.m_nChatMessages;
    COrvChatMessage_InDesk chat;
    if (chat.Parse(body, bodySize)) {
        CChatTextStyle style;
        chat.m_head.CopyTo(style);
        Use(style.m_szFace);
        Use(chat.GetText().c_str());
    }
    return true;
}

// Returns the first match, or null. The items stay owned by m_items, and their addresses remain
// valid when the vector grows because it holds pointers.
CAvact_Adv_Item* CSessionFuzzWorld::FindItem(int32_t personId) {
    for (auto& item : m_items) {
        if (item->m_nPersonId == personId) return item.get();
    }
    return nullptr;
}

std::string CSessionFuzzWorld::GetDefaultAvatar(const CPersonRecord& person) {
    return person.sex ? "m.gif" : "f.gif";
}

void CSessionFuzzWorld::AddItem(std::unique_ptr<CAvact_Adv_Item> item) {
    // Read before the move, which leaves item null.
    Use(item->m_szImagePath);
    m_items.push_back(std::move(item));
}

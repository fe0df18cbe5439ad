// Fuzz target: the session engine and its message decoders. The first byte picks the mode:
// even: a 2-byte id and a body offered to the session messages, the chat parser and the list
// readers directly; odd: the rest is the server's byte stream, read by the receive loop as the
// socket delivers it, with a watchdog expiry after every data event named by a stream byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ByteOrder.h"
#include "ChatMessageHeader.h"
#include "IntegrityKeys.h"
#include "MessageDigest.h"
#include "OrvChatMessage_InDesk.h"
#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "SessionIds.h"

namespace {

// Drives the session with arbitrary bytes against one in-memory object that plays its socket,
// timers, dialogs, table driver and catalogues. The fake reads the texts and bodies it is given
// and records how many bytes the session asked for. An even first byte sends a single message
// straight to the dispatcher and the chat parser. An odd one starts a connection and feeds the
// remaining bytes in the sizes requested through RequestRead, with timer expiries mixed in. Each
// run builds its own world and session, so records and items do not carry over.
class CWorld : public IOrvSock,
               public ITableTimers,
               public ITableNotices,
               public IOrvPokeVelmot,
               public IVelmotApp,
               public IOrvPersonList,
               public IAvact_Manager,
               public IAction_Manager {
public:
    CWorld() {
        auto me = std::make_unique<CPersonRecord>();
        me->id = 1000;
        me->status = kStatusPlaying;
        me->deskno = 3;
        me->seatno = 1;
        // My own record goes through the normal list, so lookups by seat and status can find it
        // too.
        m_pMe = AddPersonRecord(std::move(me));
    }

    // IOrvSock
    void Close() override { m_nPendingRead = 0; }
    bool Connect(const std::string&, long) override { return true; }
    void Send(const uint8_t* data, size_t count) override {
        // The first byte is read only when count is not 0, so an empty send never dereferences
        // data.
        m_nSent += count + (count ? data[0] : 0);
    }
    void SetProxy(short, const std::string&, long) override {}
    void SetProxyAuth(short, const std::string&, long, const std::string&,
                      const std::string&) override {}
    // Only remembers the size; the loop in LLVMFuzzerTestOneInput delivers the bytes later.
    void RequestRead(long count) override { m_nPendingRead = count; }
    void SetOption(long) override {}
    // ITableTimers
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
    // ITableNotices
    void ShowTimedNotice(const char* text, int) override { Use(text); }
    void ShowModalMessage(const char* text, ENoticeLook, bool) override { Use(text); }
    void ShowTableMessage(const char* text) override { Use(text); }
    void ClosePendingNotice() override {}
    void WriteDebugOutput(const char* text) override { Use(text); }
    // IOrvPokeVelmot
    CPersonRecord* GetMe() override { return m_pMe; }
    short GetRealDeskNo(short desk, short seat) override {
        return desk < 0 || seat < 0 ? -1 : desk;
    }
    short GetJointSeatNo(short desk, short seat) override {
        return desk < 0 || seat < 0 ? -1 : seat;
    }
    short GetDeskSeatNo(short desk, short seat) override {
        return desk < 0 || seat < 0 ? -1 : seat;
    }
    void OnStartResult(short) override {}
    void OnLoginRefused() override {}
    void OnPersonOffline(uint32_t) override {}
    void OnPersonLeft(uint32_t, short) override {}
    void OnExitRequest(uint32_t) override {}
    void UpdateSeat(short) override {}
    void CloseGame() override {}
    void AddChatLine(const CChatTextStyle& style, const char* text) override {
        Use(style.m_szFace), Use(text);
    }
    void ShowChatText(const char* text, int16_t, int16_t, const CActionItem*) override {
        Use(text);
    }
    void PlaySkinSound(const char* name) override { Use(name); }
    int GetHeadIconCount() override { return m_nHeadIcons; }
    void SetCountedPlayer(bool) override {}
    void OnGameMessage(uint16_t, const uint8_t* body, size_t size) override {
        // Touches every byte up to size, so a size larger than the real body becomes a read past
        // its end.
        for (size_t i = 0; i < size; ++i) m_nSent += body[i];
    }
    bool OnReviewStep() override { return false; }
    // IVelmotApp
    const std::vector<CPersonRecord*>& GetPersons() override { return m_view; }
    // The desk is ignored: seat and status alone decide, and the first match wins.
    CPersonRecord* FindPerson(short, short seat, short status) override {
        for (CPersonRecord* person : m_view) {
            if (person->seatno == seat && person->status == status) return person;
        }
        return nullptr;
    }
    CPersonRecord* AddPersonRecord(std::unique_ptr<CPersonRecord> record) override {
        // At 512 records the list stays as it is, and the new record is destroyed with the
        // parameter on return.
        if (m_records.size() >= 512)
            return m_pMe;  // bounded: the record is dropped, a held one stands in
        m_records.push_back(std::move(record));
        m_view.push_back(m_records.back().get());
        return m_view.back();
    }
    void RemovePersonRecord(CPersonRecord* record) override {
        // My record must outlive every removal, because GetMe and a full AddPersonRecord hand out
        // m_pMe.
        if (record == m_pMe) return;
        // The plain pointer leaves the view before the owning entry destroys the record, so m_view
        // keeps no dangling pointer.
        m_view.erase(std::remove(m_view.begin(), m_view.end(), record), m_view.end());
        m_records.erase(
            std::remove_if(m_records.begin(), m_records.end(),
                           [record](const auto& owned) { return owned.get() == record; }),
            m_records.end());
    }
    // IOrvPersonList
    void AddPerson(CPersonRecord* person) override { Use(person->nickname); }
    void RemovePerson(CPersonRecord* person) override { Use(person->username); }
    // IAvact_Manager
    CAvact_Adv_Item* FindItem(int32_t personId) override {
        for (auto& item : m_items) {
            if (item->m_nPersonId == personId) return item.get();
        }
        return nullptr;
    }
    std::string GetDefaultAvatar(const CPersonRecord& person) override {
        return person.sex ? "m.gif" : "f.gif";
    }
    void AssignToSeats() override {}
    void AddItem(std::unique_ptr<CAvact_Adv_Item> item) override {
        Use(item->m_szImagePath);
        m_items.push_back(std::move(item));
    }
    std::string GetBaseFolder() override { return "C:\\base"; }
    CAvactRect GetCoreRect() override { return {}; }
    // The path's length decides, which keeps the answer repeatable while reaching both outcomes:
    // the 7 characters of the base folder alone would count as absent.
    bool FileExists(const std::string& path) override { return path.size() % 2 == 0; }
    // IAction_Manager
    void OnMagicAction(const CMagicActionMessage&) override {}

    // Walks to the terminator, so a text without one is read beyond its buffer; the sum gives the
    // reads a result.
    void Use(const char* text) {
        while (*text != '\0') m_nSent += static_cast<uint8_t>(*text++);
    }

    CPersonRecord* m_pMe = nullptr;
    std::vector<std::unique_ptr<CPersonRecord>> m_records;
    // The same records as m_records in the same order, without ownership; both change together.
    std::vector<CPersonRecord*> m_view;
    std::vector<std::unique_ptr<CAvact_Adv_Item>> m_items;
    long m_nPendingRead = 0;
    int m_nHeadIcons = 0;
    size_t m_nSent = 0;
};

// Fixed values make the digests depend on the input alone, so a saved input replays the same way.
void InstallFuzzKeys() {
    CIntegrityKeys keys;
    keys.m_headerTag = {'F', 'U', 'Z', 'Z'};
    keys.m_nSharedConstant = 0x0BADF00Du;
    keys.m_nOpeningConstant = 0x12345678u;
    keys.m_nClosingConstant = 0x87654321u;
    InstallIntegrityKeys(keys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    InstallFuzzKeys();
    // Declared before the session, and so destroyed after it: the peers handed to the session
    // point into this object.
    CWorld world;
    // The high four bits give 0 to 15 icons and bit 0 gives the mode, so 0x31 means 3 icons and
    // stream mode.
    world.m_nHeadIcons = data[0] >> 4;
    CSessionPeers peers;
    peers.m_pSocket = &world;
    peers.m_pTimers = &world;
    peers.m_pNotices = &world;
    peers.m_pDriver = &world;
    peers.m_pApp = &world;
    peers.m_pPersonList = &world;
    peers.m_pAvatars = &world;
    peers.m_pActions = &world;
    CServerAddress address;
    address.m_sHost = "127.0.0.1";
    COrvSessionDriver session(peers, CSessionSettings(), address);

    if ((data[0] & 1) == 0) {
        // The mode byte and the id take 3 bytes; an input of exactly 3 gives an empty body.
        if (size < 3) return 0;
        // Big-endian: bytes 0x0B 0xC2 select 3010.
        const uint16_t id = LoadBE16(data + 1);
        // Copies of exactly the body, so that a read past it is seen.
        std::vector<uint8_t> body(data + 3, data + size);
        // The length argument follows the frame rule of body plus 17, so a 28-byte body is
        // announced as 45.
        session.OnReceiveMessage(id, static_cast<uint32_t>(body.size() + kTrailerSize), body.data(),
                                 body.size());
        COrvChatMessage_InDesk chat;
        // The parser sees the same body whatever the id was, so chat decoding does not depend on
        // the input picking a chat id.
        if (chat.Parse(body.data(), body.size())) {
            CChatTextStyle style;
            chat.m_head.CopyTo(style);
            world.Use(chat.GetText().c_str());
        }
        return 0;
    }

    session.ConnectServer();
    // The fake Connect only returns true, so the Connected event has to be delivered by hand.
    session.OnSockConnect(1);
    size_t at = 1;
    // Ends when the input is used up, when no read is pending, or after 4096 data events.
    for (int guard = 0; guard < 4096 && at < size && world.m_nPendingRead > 0; ++guard) {
        const size_t want = static_cast<size_t>(world.m_nPendingRead);
        // The last chunk may be short: with 40 bytes wanted and 10 left, the session gets 10.
        const size_t take = std::min(want, size - at);
        std::vector<uint8_t> chunk(data + at, data + at + take);
        at += take;
        // Cleared before the event, so a non-zero value afterwards is a request made while
        // handling this chunk.
        world.m_nPendingRead = 0;
        session.OnReceiveData(chunk.data(), chunk.size());
        // A next byte of 0xF0 or above is taken as a timer event; a lower one stays in the stream
        // as data.
        if (at < size && (data[at] & 0xF0) == 0xF0) {
            static const unsigned kTimers[] = {TIMER_KEEPALIVE, TIMER_STARTWAIT, TIMER_LOGIN,
                                               TIMER_RECEIVE,   TIMER_CLOSE,     TIMER_EXITREQUEST};
            // The remainder picks the timer: 0xF4 is 244, which leaves 4 and fires TIMER_CLOSE.
            session.OnTableTimer(kTimers[data[at] % 6]);
            ++at;
            // An expiry can leave no read pending, for example after a Close; a new Connected
            // event gives the session the chance to ask again before the loop condition is tested.
            if (world.m_nPendingRead == 0) session.OnSockConnect(1);
        }
    }
    return 0;
}

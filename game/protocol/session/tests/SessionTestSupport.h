// Test fakes of the session's surroundings: a socket that honours read requests, a fake clock
// for the table window's timers, recording notices, table driver, persons, panes and catalogues,
// and the server's side of a frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ByteOrder.h"
#include "ChatMessageHeader.h"
#include "IntegrityKeys.h"
#include "MagicActionMessage.h"
#include "MessageDigest.h"
#include "MessageHeader.h"
#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "ProtocolState.h"
#include "SessionIds.h"

using Bytes = std::vector<uint8_t>;

// SessionTest installs these keys before it creates the session. ServerFrame reads the shared
// constant back through GetIntegrityKeys, so a frame built before the installation would be signed
// with other keys.
inline CIntegrityKeys SessionTestKeys() {
    CIntegrityKeys keys;
    keys.m_headerTag = {'T', 'E', 'S', 'T'};
    keys.m_nSharedConstant = 0x11223344u;
    keys.m_nOpeningConstant = 0x55667788u;
    keys.m_nClosingConstant = 0x99AABBCCu;
    return keys;
}

// The socket control: records calls, keeps what was sent, and delivers the server's bytes only
// as the session asks for them (exactly the requested count per data event).
class CFakeSocket : public IOrvSock {
public:
    // Undelivered bytes and the pending read are dropped together, so a Close from inside
    // OnReceiveData also ends the Pump loop that called it. The recorded calls, sends and reads
    // stay for the test to check.
    void Close() override {
        m_calls.push_back("Close");
        m_bOpen = false;
        m_nPendingRead = 0;
        m_stream.clear();
    }
    // The attempt is recorded and reported as started, but m_bOpen stays false until the test
    // calls CompleteConnect.
    bool Connect(const std::string& host, long port) override {
        m_calls.push_back("Connect " + host + ":" + std::to_string(port));
        ++m_nConnects;
        return true;
    }
    void Send(const uint8_t* data, size_t count) override {
        // Each Send becomes its own entry, so a test can see where one send ends and the next
        // begins.
        m_sent.emplace_back(data, data + count);
    }
    void SetProxy(short kind, const std::string& host, long port) override {
        m_calls.push_back("SetProxy " + std::to_string(kind) + " " + host + ":" +
                          std::to_string(port));
    }
    void SetProxyAuth(short kind, const std::string& host, long port, const std::string& user,
                      const std::string& password) override {
        m_calls.push_back("SetProxyAuth " + std::to_string(kind) + " " + host + ":" +
                          std::to_string(port) + " " + user + " " + password);
    }
    void RequestRead(long count) override {
        m_reads.push_back(count);
        // A new request replaces the pending one and does not add to it: asking for 12 and then
        // for 8 leaves 8 pending.
        m_nPendingRead = count;
    }
    void SetOption(long value) override { m_calls.push_back("SetOption " + std::to_string(value)); }

    // The server's bytes arrive on the open connection; Pump hands them to the session.
    void Push(const Bytes& bytes) { m_stream.insert(m_stream.end(), bytes.begin(), bytes.end()); }
    // Delivers one chunk per outstanding request until the session stops asking or the stream is
    // too short. With 20 bytes pushed and 8 requested, 8 are delivered and 12 remain; if the
    // session then asks for 16, those 12 wait for the next Push.
    void Pump(COrvSessionDriver& session) {
        // The test for a positive count comes before the cast, so a negative request ends the loop
        // instead of turning into a huge size_t.
        for (int guard = 0; guard < 10000 && m_nPendingRead > 0 &&
                            m_stream.size() >= static_cast<size_t>(m_nPendingRead);
             ++guard) {
            // The chunk is copied out and erased before the session sees it, because the handler
            // may call Close, which clears m_stream.
            Bytes chunk(m_stream.begin(), m_stream.begin() + m_nPendingRead);
            m_stream.erase(m_stream.begin(), m_stream.begin() + m_nPendingRead);
            // This must be cleared before the call. The handler normally places its next
            // RequestRead from inside OnReceiveData, and clearing afterwards would wipe that
            // request and stall the stream.
            m_nPendingRead = 0;
            session.OnReceiveData(chunk.data(), chunk.size());
        }
    }
    // A connect that succeeded: the event as the socket control fires it.
    void CompleteConnect(COrvSessionDriver& session) {
        // The flag is set before the event, so a session that closes the socket in its handler
        // leaves it false.
        m_bOpen = true;
        session.OnSockConnect(1);
    }

    std::vector<std::string> m_calls;
    std::vector<Bytes> m_sent;
    std::vector<long> m_reads;
    long m_nPendingRead = 0;
    Bytes m_stream;
    int m_nConnects = 0;
    bool m_bOpen = false;
};

// The table window's timers on a fake clock: repeating like window timers, fired in time order.
class CFakeTimers : public ITableTimers {
public:
    void SetTimer(unsigned id, unsigned period) override {
        // Setting an id that already runs replaces its period and restarts it from now: at time
        // 500 a period of 1000 is next due at 1500.
        m_timers[id] = {period, m_nNow + period};
    }
    void KillTimer(unsigned id) override { m_timers.erase(id); }

    bool IsRunning(unsigned id) const { return m_timers.count(id) != 0; }
    unsigned PeriodOf(unsigned id) const { return IsRunning(id) ? m_timers.at(id).m_nPeriod : 0; }

    // Moves the clock on by ms, firing each expiry on the way into the session.
    void Advance(COrvSessionDriver& session, uint64_t ms) {
        const uint64_t end = m_nNow + ms;
        // The cap ends the loop for a timer of period 0, which stays due at the same moment after
        // each firing.
        for (int guard = 0; guard < 100000; ++guard) {
            // The search is repeated on each round because the handler may have set or killed
            // timers. When two are due at the same time the lower id fires first, since the map is
            // ordered by id and min_element keeps the first minimum.
            auto next = std::min_element(
                m_timers.begin(), m_timers.end(),
                [](const auto& a, const auto& b) { return a.second.m_nDue < b.second.m_nDue; });
            // A timer due exactly at the end still fires. With a period of 1000 set at 0, Advance
            // by 2500 fires at 1000 and 2000, leaves the clock at 2500 and the next expiry at
            // 3000.
            if (next == m_timers.end() || next->second.m_nDue > end) break;
            // The id is copied because KillTimer in the handler can erase this entry and
            // invalidate the iterator.
            const unsigned id = next->first;
            // The clock stands at the expiry during the call, so a timer set by the handler counts
            // from there and not from the end of the advance.
            m_nNow = next->second.m_nDue;
            // The next expiry is set before the handler runs, so a KillTimer or SetTimer made
            // there has the last word.
            next->second.m_nDue += next->second.m_nPeriod;
            m_fired.push_back(id);
            session.OnTableTimer(id);
        }
        m_nNow = end;
    }

    struct STimer {
        unsigned m_nPeriod;
        // An absolute time on the fake clock, not a remaining delay.
        uint64_t m_nDue;
    };
    std::map<unsigned, STimer> m_timers;
    std::vector<unsigned> m_fired;
    uint64_t m_nNow = 0;
};

struct SNotice {
    std::string m_sKind;  // "timed", "modal", "table"
    std::string m_sText;
    int m_nMilliseconds = 0;
    ENoticeLook m_look = ENoticeLook::kPlain;
    bool m_bCloseMain = false;
};

class CFakeNotices : public ITableNotices {
public:
    void ShowTimedNotice(const char* text, int milliseconds) override {
        // The notice is recorded before the nested loop runs, so notices raised inside that loop
        // follow it in m_notices.
        m_notices.push_back({"timed", text, milliseconds, ENoticeLook::kTableColours, false});
        RunNestedLoop();
    }
    void ShowModalMessage(const char* text, ENoticeLook look, bool closeMainOnOk) override {
        m_notices.push_back({"modal", text, 0, look, closeMainOnOk});
        RunNestedLoop();
    }
    // Unlike the timed and modal notices, this one does not run the nested loop, so an armed
    // m_nestedLoop stays armed. The look and the close flag are fixed here, not passed by the
    // session.
    void ShowTableMessage(const char* text) override {
        m_notices.push_back({"table", text, 0, ENoticeLook::kTableColours, true});
    }
    void ClosePendingNotice() override { ++m_nPendingClosed; }
    void WriteDebugOutput(const char* text) override { m_debug.push_back(text); }

    // What happens while a modal dialog is open (socket events, timers), once.
    std::function<void()> m_nestedLoop;
    std::vector<SNotice> m_notices;
    std::vector<std::string> m_debug;
    int m_nPendingClosed = 0;

private:
    void RunNestedLoop() {
        if (m_nestedLoop) {
            // The callback is moved out and the member emptied before the call, so a notice raised
            // inside the loop does not start it again. The explicit nullptr is needed because a
            // moved-from std::function has an unspecified state. The callback may assign
            // m_nestedLoop anew to arm the next notice.
            auto loop = std::move(m_nestedLoop);
            m_nestedLoop = nullptr;
            loop();
        }
    }
};

struct SChatLine {
    unsigned m_nColour;
    std::string m_sText;
};

// The application's persons: owns the records like the application object.
class CFakeApp : public IVelmotApp {
public:
    // This is the live list, not a copy: adding or removing a person while looping over it
    // invalidates the loop's iterators.
    const std::vector<CPersonRecord*>& GetPersons() override { return m_view; }
    // The first argument is ignored, so persons at other desks match too. If several share the
    // seat and status, the one added first is returned.
    CPersonRecord* FindPerson(short, short seat, short status) override {
        for (CPersonRecord* person : m_view) {
            if (person->seatno == seat && person->status == status) return person;
        }
        return nullptr;
    }
    CPersonRecord* AddPersonRecord(std::unique_ptr<CPersonRecord> record) override {
        m_records.push_back(std::move(record));
        // The raw pointer stays valid when m_records grows, because only the unique_ptr moves and
        // the record stays where it is.
        m_view.push_back(m_records.back().get());
        return m_view.back();
    }
    void RemovePersonRecord(CPersonRecord* record) override {
        // The pointer leaves the view before the record is destroyed below, so m_view does not
        // keep a dangling entry. After this call the caller's pointer is dead as well.
        m_view.erase(std::remove(m_view.begin(), m_view.end(), record), m_view.end());
        m_records.erase(
            std::remove_if(m_records.begin(), m_records.end(),
                           [record](const auto& owned) { return owned.get() == record; }),
            m_records.end());
    }

    CPersonRecord* Add(uint32_t id, const char* user, const char* nick, int16_t status,
                       int16_t seat, int16_t desk = 7, int16_t sex = 1) {
        auto record = std::make_unique<CPersonRecord>();
        record->id = id;
        // At most size - 1 characters are copied, so a longer name is cut and the last byte keeps
        // the value the new record gave it.
        std::strncpy(record->username, user, sizeof record->username - 1);
        std::strncpy(record->nickname, nick, sizeof record->nickname - 1);
        record->status = status;
        record->seatno = seat;
        record->deskno = desk;
        record->sex = sex;
        return AddPersonRecord(std::move(record));
    }

    std::vector<std::unique_ptr<CPersonRecord>> m_records;
    std::vector<CPersonRecord*> m_view;
};

// The table driver: single tables (seat numbers pass unchanged), recording every call.
class CFakeDriver : public IOrvPokeVelmot {
public:
    CPersonRecord* GetMe() override { return m_pMe; }
    short GetRealDeskNo(short desk, short seat) override {
        // A negative desk or seat gives -1 here and in the two methods below.
        return desk < 0 || seat < 0 ? -1 : desk;
    }
    short GetJointSeatNo(short desk, short seat) override {
        return desk < 0 || seat < 0 ? -1 : seat;
    }
    short GetDeskSeatNo(short desk, short jointSeat) override {
        // Joint seats wrap in groups of four: 2 stays 2 and 6 becomes 2.
        return desk < 0 || jointSeat < 0 ? -1 : static_cast<short>(jointSeat % 4);
    }
    void OnStartResult(short code) override {
        m_calls.push_back("OnStartResult " + std::to_string(code));
    }
    void OnLoginRefused() override { m_calls.push_back("OnLoginRefused"); }
    void OnPersonOffline(uint32_t id) override {
        m_calls.push_back("OnPersonOffline " + std::to_string(id));
    }
    void OnPersonLeft(uint32_t id, short reason) override {
        m_calls.push_back("OnPersonLeft " + std::to_string(id) + " " + std::to_string(reason));
    }
    void OnExitRequest(uint32_t id) override {
        m_calls.push_back("OnExitRequest " + std::to_string(id));
    }
    void UpdateSeat(short loc) override { m_seatsUpdated.push_back(loc); }
    void CloseGame() override { ++m_nCloseGame; }
    void AddChatLine(const CChatTextStyle& style, const char* text) override {
        m_chat.push_back({style.m_nColour, text});
        // Runs in step with m_chat: the same index gives the full style of a line whose colour and
        // text are stored there.
        m_chatStyles.push_back(style);
    }
    void ShowChatText(const char* text, int16_t firstMark, int16_t secondMark,
                      const CActionItem* item) override {
        m_chatText.push_back(text);
        m_marks.push_back({firstMark, secondMark});
        // Text, marks and item share one index across the three lists. Only the item's address is
        // kept, so it can be read only while its owner lives.
        m_chatItems.push_back(item);
    }
    void PlaySkinSound(const char* name) override { m_sounds.push_back(name); }
    int GetHeadIconCount() override { return m_nHeadIcons; }
    void SetCountedPlayer(bool player) override { m_counted.push_back(player); }
    void OnGameMessage(uint16_t id, const uint8_t* body, size_t size) override {
        m_gameMessages.push_back(id);
        m_gameBodies.emplace_back(body, body + size);
    }
    // The counter drops before the test. From 2, the first call leaves 1 and returns true, and the
    // second leaves 0 and returns false.
    bool OnReviewStep() override { return --m_nReviewStepsLeft > 0; }

    CPersonRecord* m_pMe = nullptr;
    int m_nHeadIcons = 10;
    int m_nReviewStepsLeft = 2;
    int m_nCloseGame = 0;
    std::vector<std::string> m_calls;
    std::vector<short> m_seatsUpdated;
    std::vector<SChatLine> m_chat;
    std::vector<CChatTextStyle> m_chatStyles;
    std::vector<std::string> m_chatText;
    std::vector<std::pair<int16_t, int16_t>> m_marks;
    std::vector<const CActionItem*> m_chatItems;
    std::vector<std::string> m_sounds;
    std::vector<bool> m_counted;
    std::vector<uint16_t> m_gameMessages;
    std::vector<Bytes> m_gameBodies;
};

class CFakeChat : public IOrvChat {
public:
    bool OnChatMessage(uint16_t id, uint32_t, const uint8_t*, size_t) override {
        // Other ids are refused and leave no trace in m_ids, so the caller sees them as not
        // handled by the chat.
        if (id != 3009 && id != 3021 && id != 3819) return false;
        m_ids.push_back(id);
        return true;
    }
    std::vector<uint16_t> m_ids;
};

class CFakePersonList : public IOrvPersonList {
public:
    // The id is stored and not the pointer, so the test can still read it after the record has
    // been removed from CFakeApp.
    void AddPerson(CPersonRecord* person) override { m_added.push_back(person->id); }
    void RemovePerson(CPersonRecord* person) override { m_removed.push_back(person->id); }
    std::vector<uint32_t> m_added;
    std::vector<uint32_t> m_removed;
};

class CFakeAvatars : public IAvact_Manager {
public:
    CAvact_Adv_Item* FindItem(int32_t personId) override {
        for (auto& item : m_items) {
            if (item->m_nPersonId == personId) return item.get();
        }
        return nullptr;
    }
    std::string GetDefaultAvatar(const CPersonRecord& person) override {
        return person.sex != 0 ? "C:\\base\\kvshow\\male.gif" : "C:\\base\\kvshow\\female.gif";
    }
    void AssignToSeats() override { ++m_nAssigned; }
    void AddItem(std::unique_ptr<CAvact_Adv_Item> item) override {
        m_items.push_back(std::move(item));
    }
    std::string GetBaseFolder() override { return "C:\\base"; }
    CAvactRect GetCoreRect() override { return {1, 2, 3, 4}; }
    bool FileExists(const std::string& path) override {
        // Every path asked for is logged, found or not. A path exists only if the test put exactly
        // that spelling into m_files.
        m_checked.push_back(path);
        return m_files.count(path) != 0;
    }

    std::vector<std::unique_ptr<CAvact_Adv_Item>> m_items;
    std::set<std::string> m_files;
    std::vector<std::string> m_checked;
    int m_nAssigned = 0;
};

class CFakeActions : public IAction_Manager {
public:
    void OnMagicAction(const CMagicActionMessage& message) override {
        m_messages.push_back(message);
    }
    std::vector<CMagicActionMessage> m_messages;
};

// The server's side of a frame: header {id, length, sequence}, body and trailer. signSeq is the
// sequence number the client will check the digest against (its last accepted one).
inline Bytes ServerFrame(uint16_t id, uint32_t seq, const Bytes& body, uint32_t signSeq) {
    // The zero fill also supplies bytes 2 and 3 of the header, which no line below writes.
    Bytes frame(kMessageHeaderSize + body.size() + kTrailerSize, 0);
    StoreBE16(frame.data(), id);
    // The length covers body and trailer but not the header, so a body of 8 bytes gives 8 +
    // kTrailerSize.
    StoreBE32(frame.data() + 4, static_cast<uint32_t>(body.size() + kTrailerSize));
    StoreBE32(frame.data() + 8, seq);
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!body.empty()) std::memcpy(frame.data() + kMessageHeaderSize, body.data(), body.size());
    // The digest uses signSeq, not the number in the header: sequence 5 with signSeq 4 is signed
    // with 4. g_nSessionValue is read at this moment, so a frame built before that value changes
    // carries a digest for the old one.
    BodyDigest(body.data(), body.size(), signSeq, GetIntegrityKeys().m_nSharedConstant,
               g_nSessionValue, frame.data() + kMessageHeaderSize + body.size());
    return frame;
}

// A frame whose sequence number is also the one its digest is checked against.
inline Bytes ServerFrame(uint16_t id, uint32_t seq, const Bytes& body) {
    return ServerFrame(id, seq, body, seq);
}

// A header-only frame (length 0).
inline Bytes EmptyServerFrame(uint16_t id, uint32_t seq) {
    // No trailer is added, so such a frame carries no digest, and the zero fill already gives the
    // length 0.
    Bytes frame(kMessageHeaderSize, 0);
    StoreBE16(frame.data(), id);
    StoreBE32(frame.data() + 8, seq);
    return frame;
}

// Body builders: big-endian fields at offsets in a zeroed body.
inline void Put16(Bytes& body, size_t offset, int value) {
    // Negative values are stored in two's complement, so -1 becomes FF FF. The body must already
    // be large enough, as the offset is not checked.
    StoreBE16(body.data() + offset, static_cast<uint16_t>(value));
}
inline void Put32(Bytes& body, size_t offset, uint32_t value) {
    StoreBE32(body.data() + offset, value);
}
inline void PutText(Bytes& body, size_t offset, const std::string& text) {
    // No terminator is copied; the zeroed body provides it. A text longer than its field runs on
    // into the next one.
    std::memcpy(body.data() + offset, text.data(), text.size());
}

inline Bytes PersonStateBody(uint32_t id, int seat, int state) {
    Bytes body(8, 0);
    Put32(body, 0, id);
    Put16(body, 4, seat);
    Put16(body, 6, state);
    return body;
}

// A 256-byte wire person (families 0, 1, 2, 7, 8).
inline Bytes WirePerson256(uint32_t id, const std::string& user, const std::string& nick,
                           int headpic, int status, int seat) {
    Bytes body(256, 0);
    Put32(body, 0, id);
    // The nickname starts at 38, so a user name has 34 bytes including its terminator before the
    // next call overwrites it.
    PutText(body, 4, user);
    PutText(body, 38, nick);
    Put16(body, 74, headpic);
    Put16(body, 216, status);
    Put16(body, 218, 99);
    Put16(body, 220, seat);
    return body;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every session test starts from a fresh process with the test keys, me (id 1000, seat 2 at
// desk 7) at the table, and a session wired to the fakes.
class SessionTest : public ::testing::Test {
protected:
    static constexpr uint32_t kMyId = 1000;

    SessionTest() {
        // Keys and protocol state are global to the process, so both are set before the session
        // exists and again for each test.
        InstallIntegrityKeys(SessionTestKeys());
        ResetProtocolState();
        // The record belongs to m_app and the driver only points to it, so removing it there would
        // leave m_pMe dangling.
        m_driver.m_pMe = m_app.Add(kMyId, "me_user", "me_nick", kStatusPlaying, 2);
        m_driver.m_pMe->watchno = -1;
        m_peers.m_pSocket = &m_socket;
        m_peers.m_pTimers = &m_timers;
        m_peers.m_pNotices = &m_notices;
        m_peers.m_pDriver = &m_driver;
        m_peers.m_pApp = &m_app;
        m_peers.m_pChat = &m_chat;
        m_peers.m_pPersonList = &m_personList;
        m_peers.m_pAvatars = &m_avatars;
        m_peers.m_pActions = &m_actions;
        m_settings.m_nServiceType = 11;
        m_settings.m_nGameType = 12;
        m_settings.m_nSubType = 13;
        m_address.m_sHost = "127.0.0.1";
        m_address.m_nPort = 4321;
        // Created last, once the peers, settings and address it receives are filled in.
        m_session = std::make_unique<COrvSessionDriver>(m_peers, m_settings, m_address);
    }

    COrvSessionDriver& Session() { return *m_session; }

    // Connects and logs in; the socket then waits for the first header.
    void Login() {
        Session().ConnectServer();
        m_socket.CompleteConnect(Session());
    }
    // The server sends bytes and the socket delivers what the session asks for.
    void Receive(const Bytes& bytes) {
        m_socket.Push(bytes);
        // Bytes that do not complete the current request stay in the socket, so a test may deliver
        // one frame in several calls.
        m_socket.Pump(Session());
    }
    // Offers a body to the session messages directly, as the receive loop does.
    bool Offer(uint16_t id, const Bytes& body) {
        // The size argument includes the trailer although only the body is passed, matching the
        // length field ServerFrame writes. No header or digest takes part.
        return Session().OnReceiveMessage(id, static_cast<uint32_t>(body.size() + kTrailerSize),
                                          body.data(), body.size());
    }
    void Advance(uint64_t ms) { m_timers.Advance(Session(), ms); }

    CFakeSocket m_socket;
    CFakeTimers m_timers;
    CFakeNotices m_notices;
    CFakeDriver m_driver;
    CFakeApp m_app;
    CFakeChat m_chat;
    CFakePersonList m_personList;
    CFakeAvatars m_avatars;
    CFakeActions m_actions;
    CSessionPeers m_peers;
    CSessionSettings m_settings;
    CServerAddress m_address;
    // Must stay the last member: members are destroyed in reverse order, so the session goes first
    // while the fakes it points to still exist.
    std::unique_ptr<COrvSessionDriver> m_session;
};

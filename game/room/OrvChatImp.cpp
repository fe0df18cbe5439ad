// COrvChatImp: sending and showing chat lines, the chat log and its copy, the phrase file.
#include "OrvChatImp.h"

#include "Archive.h"
#include "GbkText.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "OrvChatMessage_InDesk.h"
#include "RoomTexts.h"
#include "SessionTransport.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>

// Runs the chat pane: Create obtains the control, outgoing lines are prefixed with the speaker and
// packed for the socket, and incoming ones are checked and shown. A line reaches the log after the
// control has accepted it. The phrase file carries m_phrases and the filter options, while
// SendPhrase searches the separate m_phraseList. On destruction the skin is unregistered while the
// control still exists, then the control is released and the log file deleted, so SaveChatRecord
// has to be called earlier.
COrvChatImp::~COrvChatImp() {
    UnregisterSkin();
    m_pControl.reset();
    if (!m_sChatLogPath.empty()) std::remove(m_sChatLogPath.c_str());
}

void COrvChatImp::ApplySkin() {
    if (!m_pControl || m_pHost == nullptr) return;
    std::vector<long> values = m_pHost->GetChatSkinValues();
    // Guarantees that the indexes 0 to 10 used below exist: missing values become 0 and extra ones
    // are dropped.
    values.resize(11, 0);
    // Value index (0-based) to method, in the order they are handed over.
    static const int kOrder[][2] = {{0, 7},  {1, 9},  {2, 21}, {4, 13}, {5, 14}, {6, 15},
                                    {3, 16}, {7, 20}, {8, 29}, {9, 33}, {10, 34}};
    // Each pair is value index, then method: {3, 16} gives values[3] to method 16, after the value
    // at index 6 has gone to method 15.
    for (const auto& step : kOrder) {
        const bool ok = m_pControl->SetSkinValue(step[1], values[step[0]]);
        // Methods 7 and 9 report nothing the pane acts on.
        if (step[1] != 7 && step[1] != 9) Checked(ok, "skin value");
    }
}

int COrvChatImp::Create(IRoomHost& host) {
    // Set before CreateChatControl, which may need the host to make the control, as CGameChatImp's
    // does.
    m_pHost = &host;
    if (!CreateChatControl() || !m_pControl) {
        m_pControl.reset();
        host.ShowMessageBox(kTextChatCreateFailed);
        return 0;
    }
    // Runs once m_pControl is known to be set, so an override can use the control.
    OnCreated();
    return 1;
}

void COrvChatImp::Move(int x, int y, int cx, int cy) {
    if (m_pControl) m_pControl->Move(x, y, cx, cy);
}

void COrvChatImp::RegisterSkin() {
    // The flag makes repeated calls harmless and tells UnregisterSkin whether there is anything to
    // undo.
    if (!m_pControl || m_bRegistered) return;
    m_pControl->RegisterSkin();
    m_bRegistered = true;
}

void COrvChatImp::UnregisterSkin() {
    if (!m_pControl || !m_bRegistered) return;
    m_pControl->UnregisterSkin();
    m_bRegistered = false;
}

// Differs from SendChatMessageOnStart in the message id alone; the long argument is not used by
// either.
void COrvChatImp::SendChatMessage(const CChatTextStyle& style, long, const char* text) {
    Send(kMsgChatInDesk, style, text);
}

void COrvChatImp::SendChatMessageOnStart(const CChatTextStyle& style, long, const char* text) {
    Send(kMsgChatOnStart, style, text);
}

// A watchno of -1 marks a player. A watcher is shown with the nickname of the person playing at
// the same seat, or with the plain watcher form when nobody plays there. Longer results are cut to
// fit the 160-byte buffer.
std::string COrvChatImp::BuildPrefix(const CPersonRecord& me) {
    char prefix[160];
    if (me.watchno == -1) {
        std::snprintf(prefix, sizeof prefix, kFormatChatPlayer, me.nickname, me.username);
    } else if (const CPersonRecord* player =
                   FindPersonAtSeat(me.deskno, me.seatno, kStatusPlaying)) {
        std::snprintf(prefix, sizeof prefix, kFormatChatWatcherOf, me.nickname, me.username,
                      player->nickname);
    } else {
        std::snprintf(prefix, sizeof prefix, kFormatChatWatcher, me.nickname, me.username);
    }
    return prefix;
}

void COrvChatImp::Send(uint16_t id, const CChatTextStyle& style, const char* text) {
    CPersonRecord* me = GetMe();
    if (me == nullptr || m_pSocket == nullptr) {
        Debug("chat: line of %u not sent, %s", id, me == nullptr ? "no own record" : "no socket");
        return;
    }
    // The limit applies to the typed text alone; the prefix is added afterwards, so the whole line
    // can be longer than kChatMaxTextBytes.
    const std::string cut = GbkTruncate(text != nullptr ? text : "", kChatMaxTextBytes);
    const std::string line = BuildPrefix(*me) + kTextChatColon + cut;

    COrvChatMessage_InDesk message;
    message.m_head.Init();
    message.m_head.CopyFrom(style);
    // The sender's id, seat and watch number are written after CopyFrom, so they come from my own
    // record whatever the style brought along.
    message.m_head.m_nPersonId = me->id;
    // On a double table the seat goes out as the joint number, which the driver works out from the
    // desk and seat.
    message.m_head.m_nSeat = GetJointSeatNo(me->deskno, me->seatno);
    message.m_head.m_nWatchNo = me->watchno;
    message.SetText(line);

    CMessageHeader header;
    header.m_nMsgId = id;
    CNetPacket packet;
    message.Build(packet, header);
    m_pSocket->Send(packet.GetData(), packet.GetSize());
}

void COrvChatImp::SendPhrase(const CChatTextStyle& style, long flag, const char* key) {
    if (key == nullptr) return;
    for (const CChatRecord& record : m_phraseList) {
        // Matches the key against the first text and sends the third. With duplicate keys the
        // first record wins, and an unknown key sends nothing.
        if (record.m_sFirst == key) {
            SendChatMessage(style, flag, record.m_sThird.c_str());
            return;
        }
    }
}

void COrvChatImp::ShowAdvertLine(const CChatTextStyle& style, const char* link, const char* text) {
    if (!m_pControl) return Debug("chat: no control for an advertisement line");
    if (Checked(m_pControl->ShowAdvertLine(style, link, text != nullptr ? text : ""),
                "advertisement line"))
        LogLine(text);
}

void COrvChatImp::AddReceivedLine(const CChatTextStyle& style, const char* text) {
    if (!IsChatEnabled()) return;
    // The filters run from widest to narrowest: option 4 drops every received line, option 3 those
    // from blocked persons, and option 1 those that do not concern me.
    if (m_filterOptions[4] != 0) return;
    const std::vector<uint32_t> blocked = GetBlockList();
    if (m_filterOptions[3] != 0 &&
        std::find(blocked.begin(), blocked.end(), style.m_nPersonId) != blocked.end())
        return;
    const CPersonRecord* me = GetMe();
    const bool concernsMe = me != nullptr && (style.m_nPersonId == me->id ||
                                              (text != nullptr && me->nickname[0] != '\0' &&
                                               std::strstr(text, me->nickname) != nullptr));
    if (m_filterOptions[1] != 0 && !concernsMe) return;
    if (!m_pControl) return Debug("chat: no control for a received line");
    // The second argument tells the control whether the line concerns me; AddLine passes 0 there.
    if (Checked(m_pControl->AddLine(style, concernsMe ? 1 : 0, text != nullptr ? text : ""),
                "received line"))
        LogLine(text);
}

// Applies none of the filter options, so lines passed here appear whenever chat is enabled and a
// control exists.
void COrvChatImp::AddLine(const CChatTextStyle& style, const char* text) {
    if (!IsChatEnabled()) return;
    if (!m_pControl) return Debug("chat: no control for the line %s", text != nullptr ? text : "");
    if (Checked(m_pControl->AddLine(style, 0, text != nullptr ? text : ""), "line")) LogLine(text);
}

void COrvChatImp::ShowPreparedLine(const CChatActionLine& line) {
    if (!m_pControl) return Debug("chat: no control for a prepared line");
    if (Checked(m_pControl->ShowPreparedLine(line), "prepared line")) {
        // The length is bounded by the array, so a text that fills it without a terminating zero
        // is still copied correctly.
        const std::string text(line.m_szText, strnlen(line.m_szText, sizeof line.m_szText));
        LogLine(text.c_str());
    }
}

void COrvChatImp::SetChatTarget(const char* nickname) {
    if (!m_pControl) return Debug("chat: no control for the chat target");
    Checked(m_pControl->SetChatTarget(nickname != nullptr ? nickname : ""), "chat target");
}

void COrvChatImp::CallMethod27() {
    if (m_pControl) Checked(m_pControl->CallWithoutArguments(27), "method 27");
}

void COrvChatImp::CallMethod30() {
    if (m_pControl) Checked(m_pControl->CallWithoutArguments(30), "method 30");
}

// Compares the start of the text with the record found by the sender's id. For nickname "abc" and
// user name "u1" the line must begin with "abc(u1". System chat is accepted without a look-up, and
// an id nobody here holds fails.
bool COrvChatImp::CheckSender(uint16_t id, const CChatMessageHeader& head,
                              const std::string& text) {
    if (id == kMsgSystemChat) return true;
    const CPersonRecord* sender = FindPersonById(head.m_nPersonId);
    if (sender == nullptr) return false;
    const std::string opening = std::string(sender->nickname) + "(" + sender->username;
    return text.compare(0, opening.size(), opening) == 0;
}

bool COrvChatImp::OnChatMessage(uint16_t id, uint32_t, const uint8_t* body, size_t bodySize) {
    // Other ids return false before anything is read or requested, leaving the message to the
    // caller.
    if (id != kMsgChatOnStart && id != kMsgChatInDesk && id != kMsgSystemChat) return false;
    COrvChatMessage_InDesk message;
    if (message.Parse(body, bodySize)) {
        CChatTextStyle style;
        style.Init();
        message.m_head.CopyTo(style);
        // A line that fails the sender check is still shown, but with the unknown-sender text in
        // front of it.
        if (CheckSender(id, message.m_head, message.GetText()))
            AddLine(style, message.GetText().c_str());
        else
            AddLine(style, (kTextChatUnknownSender + message.GetText()).c_str());
    } else {
        Debug("chat: message %u dropped, body of %zu bytes is short", id, bodySize);
    }
    // Reached for a short body too: the next header must be requested either way, or one bad
    // message would end the reading.
    if (m_pSocket != nullptr)
        m_pSocket->RequestRead(static_cast<long>(kMessageHeaderSize));
    else
        Debug("chat: no socket to read the next header from");
    return true;
}

void COrvChatImp::LogLine(const char* text) {
    if (m_sChatLogPath.empty()) return;
    // Opened for appending and closed again on every line, so the log on disk is up to date when
    // SaveChatRecord reads it. Binary mode keeps kChatLineEnd exactly as written.
    std::ofstream log(m_sChatLogPath, std::ios::app | std::ios::binary);
    log << (text != nullptr ? text : "") << kChatLineEnd;
}

void COrvChatImp::SaveChatRecord() {
    if (m_pHost == nullptr) return;
    std::string chosen;
    if (!m_pHost->ChooseSaveFile(chosen)) return;
    std::ofstream out(chosen, std::ios::trunc | std::ios::binary);
    if (!out) return Debug("chat: %s cannot be written", chosen.c_str());
    // The chosen file has already been created or emptied by now, so without a log it is left
    // empty.
    if (m_sChatLogPath.empty()) return;
    std::ifstream log(m_sChatLogPath, std::ios::binary);
    std::string line;
    while (std::getline(log, line)) {
        // getline removes the line feed but, in binary mode, leaves a carriage return, which would
        // otherwise stay in front of the line end added below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << line << kChatLineEnd;
    }
}

namespace {
// Texts in the phrase file and the phrase list: the archive's counted strings.
constexpr size_t kPhraseTextSize = 1024;

void SerializeString(CArchive& archive, std::string& text) {
    char field[kPhraseTextSize] = {};
    // The copy stops at 1023 bytes and the array starts zeroed, so a longer text is cut but still
    // terminated.
    if (archive.IsStoring()) std::strncpy(field, text.c_str(), sizeof field - 1);
    archive.SerializeText(field, sizeof field, sizeof field - 1);
    if (!archive.IsStoring()) text = field;
}

// One routine serves both directions, so reading and writing keep the same layout: the count, then
// three texts for each record.
void SerializePhrases(CArchive& archive, std::vector<CChatPhrase>& phrases) {
    uint32_t count = static_cast<uint32_t>(phrases.size());
    archive.Serialize(count);
    if (!archive.IsStoring()) {
        // Loading replaces the list instead of adding to it.
        phrases.clear();
        // Every record takes at least three bytes: a damaged count stops at the data's end.
        while (count-- > 0 && !archive.IsFailed() && archive.GetRemaining() >= 3) {
            phrases.emplace_back();
            CChatPhrase& phrase = phrases.back();
            SerializeString(archive, phrase.m_sFirst);
            SerializeString(archive, phrase.m_sSecond);
            SerializeString(archive, phrase.m_sThird);
        }
        return;
    }
    for (CChatPhrase& phrase : phrases) {
        SerializeString(archive, phrase.m_sFirst);
        SerializeString(archive, phrase.m_sSecond);
        SerializeString(archive, phrase.m_sThird);
    }
}
}  // namespace

// Covers the phrase list alone; the phrase file's records and the filter options have their own
// path through SetPhraseFile and SavePhrases.
void COrvChatImp::Serialize(CArchive& archive) { SerializePhrases(archive, m_phraseList); }

void COrvChatImp::SetPhraseFile(const std::string& path, const std::string& name) {
    m_sPhraseFilePath = path;
    m_sPhraseFileName = name;
    // Created when missing, never truncated; read only when it holds more than 3 bytes.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary | std::ios::app);
    file.close();
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // A file this small leaves the phrases and the filter options as they were.
    if (data.size() <= 3) return;
    CArchive archive(data.data(), data.size());
    // Phrases come first and the options follow in the same archive, so this order must match
    // SavePhrases.
    SerializePhrases(archive, m_phrases);
    for (int& option : m_filterOptions) {
        int32_t value = 0;
        archive.Serialize(value);
        // When the data runs out, the remaining options become 0, which AddReceivedLine treats as
        // switched off.
        option = archive.IsFailed() ? 0 : value;
    }
}

void COrvChatImp::SavePhrases() {
    if (m_sPhraseFilePath.empty()) return;
    // Written only over an existing file.
    if (!std::ifstream(m_sPhraseFilePath)) return;
    // Everything is gathered in memory first, so the old file is not truncated until the new
    // contents are complete.
    CArchive archive;
    SerializePhrases(archive, m_phrases);
    for (int& option : m_filterOptions) {
        // Copied to a 32-bit variable so that the stored width matches what SetPhraseFile reads,
        // whatever the size of int.
        int32_t value = option;
        archive.Serialize(value);
    }
    std::ofstream out(m_sPhraseFilePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(archive.GetBuffer().data()),
              static_cast<std::streamsize>(archive.GetBuffer().size()));
}

// Hands the result back unchanged, which lets callers log a line only when the control accepted
// it.
bool COrvChatImp::Checked(bool ok, const char* what) {
    if (!ok) Debug("chat: the control failed the %s", what);
    return ok;
}

void COrvChatImp::Debug(const char* format, ...) {
    // Without a host there is nowhere to write, so messages from before Create are dropped.
    if (m_pHost == nullptr) return;
    char text[256];
    va_list args;
    va_start(args, format);
    // Output is cut at 255 characters, so a long chat line quoted in a message cannot overrun the
    // buffer.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_pHost->WriteDebugOutput(text);
}

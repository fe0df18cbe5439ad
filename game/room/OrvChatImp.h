// COrvChatImp: the chat pane. Hosts the chat control, sends the user's lines as 3021 (in a hand)
// or 3009 (before the first hand), shows the lines the server relays (3009, 3021, 3819) and the
// game's own lines, keeps a log of what it showed and copies it into a file of the user's choice.
#pragma once

#include "ChatMessageHeader.h"
#include "RoomControls.h"
#include "SessionPeers.h"
#include "VRoomImp.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CArchive;

// The line end of the chat log and of a saved chat, whatever the platform.
constexpr char kChatLineEnd[] = "\r\n";
class IOrvSock;

// A phrase-file entry and a phrase-list record: three texts each.
struct CChatPhrase {
    std::string m_sFirst, m_sSecond, m_sThird;
};
using CChatRecord = CChatPhrase;  // key, second text, phrase text

class COrvChatImp : public VRoomImp, public IOrvChat {
public:
    static constexpr int kFilterOptions = 5;

    COrvChatImp() = default;
    // Leaves the chat element and removes the chat log.
    ~COrvChatImp() override;
    COrvChatImp(const COrvChatImp&) = delete;
    COrvChatImp& operator=(const COrvChatImp&) = delete;

    // The chat element's values to the control (methods 7, 9, 21, 13-16, 20, 29, 33, 34).
    void ApplySkin() override;
    void ReapplySkin() override { ApplySkin(); }
    // CreateChatControl, then OnCreated; "创建聊天错误" and 0 when there is no control.
    int Create(IRoomHost& host) override;
    void Move(int x, int y, int cx, int cy) override;

    virtual bool CreateChatControl() = 0;
    virtual CPersonRecord* GetMe() = 0;
    virtual int QueryZero() = 0;
    virtual CPersonRecord* FindPersonBySeat(short seat, short status) = 0;
    virtual CPersonRecord* FindPersonAtSeat(short desk, short seat, short status) = 0;
    virtual std::vector<uint32_t> GetBlockList() = 0;
    virtual void GetSectionNames(std::string& first, std::string& second) = 0;
    virtual void OnThreeArguments(long, long, long) = 0;
    virtual void OnTwoArguments(long, long) = 0;
    virtual void OnNoArguments() = 0;
    virtual bool IsChatEnabled() = 0;
    // The control's events 2 and 3.
    virtual void OnEvent2() = 0;
    virtual void OnEvent3() = 0;
    // The record of a person id (for the sender check of received lines), and the joint seat.
    virtual CPersonRecord* FindPersonById(uint32_t id) = 0;
    virtual short GetJointSeatNo(short desk, short seat) = 0;
    virtual void OnCreated() {}

    void RegisterSkin();
    void UnregisterSkin();

    // The socket control that lines go out on (not owned).
    void SetSocket(IOrvSock* socket) { m_pSocket = socket; }
    // 3021 in a hand, 3009 before the first: "<prefix>：<text>", the text cut to 399 bytes.
    void SendChatMessage(const CChatTextStyle& style, long flag, const char* text);
    void SendChatMessageOnStart(const CChatTextStyle& style, long flag, const char* text);
    // The phrase of that key, sent as 3021; nothing when the key is unknown.
    void SendPhrase(const CChatTextStyle& style, long flag, const char* key);
    void ShowAdvertLine(const CChatTextStyle& style, const char* link, const char* text);
    // A line of another person: filtered by the options (the fifth drops every line, the fourth
    // blocked senders, the second lines that do not concern the user); flag 1 when it does.
    void AddReceivedLine(const CChatTextStyle& style, const char* text);
    void AddLine(const CChatTextStyle& style, const char* text);
    void SetPhraseFile(const std::string& path, const std::string& name);
    void SavePhrases();
    void Serialize(CArchive& archive);
    void CallMethod27();
    void SetChatTarget(const char* nickname);
    void CallMethod30();
    // A prepared line (method 39): the table driver's ShowChatText.
    void ShowPreparedLine(const CChatActionLine& line);
    // The control's event 5: the chat as shown, copied into a file the user chooses.
    void SaveChatRecord();

    // IOrvChat: 3009, 3021, 3819 shown and the next header asked for; others left alone.
    bool OnChatMessage(uint16_t id, uint32_t length, const uint8_t* body, size_t bodySize) override;

    // Where the shown lines are logged (the host's temporary file; removed with the pane).
    void SetChatLogPath(const std::string& path) { m_sChatLogPath = path; }
    const std::string& GetChatLogPath() const { return m_sChatLogPath; }
    int GetFilterOption(int index) const { return m_filterOptions[index]; }
    void SetFilterOption(int index, int value) { m_filterOptions[index] = value; }
    const std::vector<CChatPhrase>& GetPhrases() const { return m_phrases; }
    std::vector<CChatRecord>& GetPhraseList() { return m_phraseList; }
    IChatControl* GetControl() const { return m_pControl.get(); }

protected:
    IRoomHost* m_pHost = nullptr;
    std::unique_ptr<IChatControl> m_pControl;

private:
    void Send(uint16_t id, const CChatTextStyle& style, const char* text);
    std::string BuildPrefix(const CPersonRecord& me);
    bool CheckSender(uint16_t id, const CChatMessageHeader& head, const std::string& text);
    void LogLine(const char* text);
    void Debug(const char* format, ...);
    bool Checked(bool ok, const char* what);

    std::string m_sPhraseFileName, m_sPhraseFilePath;
    std::string m_sChatLogPath;
    int m_filterOptions[kFilterOptions] = {};
    std::vector<CChatPhrase> m_phrases;
    std::vector<CChatRecord> m_phraseList;
    IOrvSock* m_pSocket = nullptr;
    bool m_bRegistered = false;
};

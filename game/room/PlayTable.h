// CPlayTable: the play table's portable part: it creates and sets up the table and rules
// controls in their fixed order, runs the framework's turn flow (start of play, my deal, each
// play shown, the next turn, time-out), keeps the plays of the current hand, places the persons
// on the seats and relays chat lines and magic actions. The table driver (COrvPokeVelmotImp)
// owns it and is its host on Windows; the native tests drive it over recording fakes.
#pragma once

#include "InvalidValueNotice.h"
#include "PlayRecord.h"
#include "PlayTableControls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CActionItem;
class COrvChatImp;
class COrvPokeShowBoardImp;
class IHeadIconSource;
class IOrvSock;
class IVelmotApp;
struct CChatTextStyle;
struct CPersonRecord;
class CAvact_Adv_Item;

// What the play table asks of its owner.
class IPlayTableHost {
public:
    // The hosted controls; null when one cannot be created (the host has shown the reason when
    // it is the user's to know: a missing or old type library).
    virtual std::unique_ptr<ITableControl> CreateTableControl() = 0;
    virtual std::unique_ptr<IRulesControl> CreateRulesControl() = 0;
    virtual CPersonRecord* GetMe() = 0;
    virtual IVelmotApp& GetApp() = 0;
    // The socket the play table sends through (null before the connection exists).
    virtual IOrvSock* GetSocket() = 0;
    virtual void RestartKeepAlive() = 0;
    virtual void ClosePendingNotice() = 0;
    // A modal notice with the table's colours and skin folder.
    virtual void ShowTimedNotice(const char* text, int milliseconds) = 0;
    virtual void ShowMessageBox(const char* text) = 0;
    // A named WAVE resource of the skin library.
    virtual void PlaySkinWave(const char* name) = 0;
    virtual void WriteDebugOutput(const char* text) = 0;

protected:
    ~IPlayTableHost() = default;
};

// What the table window gives the table control at its set-up. Null handles draw nothing.
struct CPlayTableSetup {
    short m_nSeatNum = 4;
    bool m_bPlayer = false;
    short m_nSubType = 0;
    short m_nPlayTime = 0;  // seconds per play; 0 or less keeps the control's own
    long m_nBkColour = 0;   // skin value 101
    intptr_t m_hCardsLarge = 0, m_hCardsBack = 0, m_hCardsSmall = 0, m_hTableBk = 0;
    intptr_t m_hListLeft = 0, m_hListMid = 0, m_hListRight = 0;
    std::array<intptr_t, 5> m_corners = {};  // the fifth is TABLE_CENTER1
    std::string m_sAdvUrl;
    std::string m_sProgramFolder;
    std::string m_sResourcePath;  // the lobby's resource file (SetDllFileName)
    long m_nClockStepMs = 1000;   // one step of the play clock: m_nPlayTime steps a play
};

class CPlayTable : private IInvalidValueNotice {
public:
    explicit CPlayTable(IPlayTableHost& host);
    ~CPlayTable();
    CPlayTable(const CPlayTable&) = delete;
    CPlayTable& operator=(const CPlayTable&) = delete;

    void SetSetup(const CPlayTableSetup& setup) { m_setup = setup; }
    const CPlayTableSetup& GetSetup() const { return m_setup; }
    void SetPanes(COrvPokeShowBoardImp* board, COrvChatImp* chat);
    void SetHeadIcons(const IHeadIconSource* icons) { m_pHeadIcons = icons; }
    void SetSound(int sound) { m_nSound = sound; }
    void SetCountedPlayer(bool player) { m_setup.m_bPlayer = player; }
    int GetSound() const { return m_nSound; }

    // The table control, then the rules control, then their set-up. 0 (and no control kept)
    // when either cannot be created; no call then reaches either control.
    int Create();
    bool HasControls() const { return m_pTable && m_pRules; }
    bool Move(int x, int y, int cx, int cy);
    // Releases the controls (the rules control first).
    void ReleaseControls();

    // Turn flow.
    void OnStartPlay(short firstSeat);
    // codesSize: the size of the message's code field; count is clamped to 0..codesSize.
    void DealMyCards(short count, const uint8_t* codes, size_t codesSize);
    void OnSeatCards(short seat, short maxSeat, short nextSeat, short count, const uint8_t* codes,
                     size_t codesSize);
    // True when my clock ran out inside a hand: the hand flow then plays for me.
    bool OnTimeOut(short loc);
    void SetLeftCards(short seat, short count, const uint8_t* codes, size_t codesSize);
    // The rules control's StartNewHand: the first trick on both controls.
    void StartOneTrick(short loc);
    void UpdateSeat(short loc);
    void SetupTable();
    void SetMyCardBitmap(intptr_t bitmap);
    // A hand starts (game started, not in hand yet) and a hand's score came (not in hand).
    void MarkHandStarted();
    void MarkHandScored() { m_bInHand = false; }
    // A recovery rebuilt a running hand: game started and in hand.
    void MarkHandRunning() { m_bGameStarted = m_bInHand = true; }

    // Relays.
    void SendChat(const CChatTextStyle& style, long flag, const char* text);
    void SetAvactItem(short seat, const CAvact_Adv_Item* item);
    void PlayMagicAction(int32_t senderId, int32_t receiverId, short kind, const CActionItem* item,
                         const char* words);
    void PlayPersonAction(int32_t personId, const CActionItem* item, const char* words);
    // Message 3040 to the table; nothing before the first hand started.
    void SendMagicAction(int32_t receiverId, short kind, const CActionItem* item,
                         const char* words);
    void PlaySkinSound(const char* name);

    // Accessors over the application's persons and the head icons.
    short GetMySeat();
    short GetLocFromSeatNo(short seat);
    short GetSeatNoFromLoc(short loc);
    intptr_t GetHeadIcon(const CPersonRecord* person) const;
    int GetHeadIconCount() const;
    // The catalogues' base folder, set by Create: BaseFolderFor (CataloguePaths.h) of the
    // lobby's resource file and the program folder.
    const std::string& GetBaseFolder() const { return m_sBaseFolder; }
    // The cards of the first count codes (count clamped to the field); a bad byte is reported.
    void Decode(short count, const uint8_t* codes, size_t codesSize, std::vector<card>& cards);
    // The codes of the cards; false (count 0) when they do not fit the field.
    bool Encode(const std::vector<card>& cards, uint8_t* codes, size_t capacity, short& count);
    // The player on that seat of my desk (status 4), or none.
    CPersonRecord* SeatPlayer(short seat);

    bool IsGameStarted() const { return m_bGameStarted; }
    bool IsInHand() const { return m_bInHand; }
    const std::vector<CPlayRecord>& GetPlayRecords() const { return m_plays; }
    // The list the trick review saves and replays (CPlayTableReviewPorts lends it).
    std::vector<CPlayRecord>& GetPlayRecords() { return m_plays; }
    // The score board the play table shows on (null until SetPanes gives one).
    COrvPokeShowBoardImp* GetScoreBoard() const { return m_pBoard; }
    // The automatic plays my clock running out asked for.
    int GetAutoPlayCount() const { return m_nAutoPlays; }
    ITableControl* GetTableControl() const { return m_pTable.get(); }
    IRulesControl* GetRulesControl() const { return m_pRules.get(); }

private:
    void InitTableControl();
    void InitRulesControl();
    // The control, or null after a debugger line naming the missed operation.
    ITableControl* Table(const char* operation);
    IRulesControl* Rules(const char* operation);
    short LocOfPerson(const CPersonRecord* person);
    bool IsPlayer() const { return m_setup.m_bPlayer; }
    void Debug(const char* format, ...);
    void ShowInvalidValue(EInvalidValue kind, int value) override;

    IPlayTableHost& m_host;
    CPlayTableSetup m_setup;
    std::unique_ptr<ITableControl> m_pTable;
    std::unique_ptr<IRulesControl> m_pRules;
    COrvPokeShowBoardImp* m_pBoard = nullptr;
    COrvChatImp* m_pChat = nullptr;
    const IHeadIconSource* m_pHeadIcons = nullptr;
    std::vector<CPlayRecord> m_plays;
    std::string m_sBaseFolder;
    int m_nSound = 1;
    int m_nAutoPlays = 0;
    bool m_bGameStarted = false;
    bool m_bInHand = false;
};

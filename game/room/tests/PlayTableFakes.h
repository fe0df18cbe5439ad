// Recording fakes of the play table's two controls and of its host: every control call is one
// line "table.Method(args)" or "rules.Method(args)" in one shared log, in call order.
#pragma once

#include "OrvPokeShowBoardImp.h"
#include "PersonRecord.h"
#include "PlayTable.h"
#include "SessionTestSupport.h"
#include "WireCard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using CallLog = std::vector<std::string>;

// The wire code of a card (a test failure for a card without one).
inline uint8_t Code(int colour, int value) {
    // The code starts at 0 so that a card which cannot be encoded still returns a defined byte.
    // EXPECT_TRUE marks the test as failed but lets it run on, since the ASSERT macros cannot be
    // used in a function that returns a value.
    uint8_t code = 0;
    EXPECT_TRUE(EncodeWireCard(card{colour, value}, code));
    return code;
}

// The log's lines that start with prefix, in order.
inline std::vector<std::string> Only(const CallLog& log, const std::string& prefix) {
    // A line shorter than the prefix compares unequal, so it is left out. Matching is by prefix
    // and not by whole method name: "table.AddCards" also picks
    // "table.AddCardsToMyHandWithSort_InDeal(...)".
    std::vector<std::string> lines;
    for (const std::string& line : log)
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
}

// Joins the values with commas and no spaces: {1000, 20} gives "1000,20". A comma is written once
// the text is no longer empty, which works because a number never turns into empty text. The
// braces refuse narrowing, so pointer-sized arguments need an explicit long() at the call.
inline std::string Args(std::initializer_list<long> values) {
    std::string text;
    for (long value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}
// Writes colour x expose pairs, parted by spaces. Null infos give empty text whatever the count,
// so a caller that must tell null from an empty list has to add its own mark, as the table fake
// does with "(none)".
inline std::string ExposeText(short count, const exposeinfo* infos) {
    std::string text;
    for (short i = 0; infos != nullptr && i < count; ++i)
        text += (i ? " " : "") + std::to_string(infos[i].m_nColor) + "x" +
                std::to_string(infos[i].m_nExpose);
    return text;
}
// Null values give empty text even when count is positive; the count itself is logged by the
// caller.
inline std::string ShortsText(short count, const int16_t* values) {
    std::string text;
    for (short i = 0; values != nullptr && i < count; ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}
// Writes each card as colour/value, so card{1, 5} gives "1/5" and two cards give "1/5 2/7". Unlike
// the two helpers above it has no null check: cards may be null only when count is 0 or less,
// because then the loop reads nothing.
inline std::string CardsText(short count, const card* cards) {
    std::string text;
    for (short i = 0; i < count; ++i)
        text += (i ? " " : "") + std::to_string(cards[i].m_nColor) + "/" +
                std::to_string(cards[i].m_nValue);
    return text;
}

// Keeps no table state. Each call becomes one log line, and the only answers, from Move and
// GetHandNum, come from public fields that a test sets beforehand. The expected logs in the tests
// compare the text letter by letter, so a changed format here breaks them.
class CFakeTableControl : public ITableControl {
public:
    explicit CFakeTableControl(CallLog& log) : m_log(log) {}
    // The call is logged whichever answer m_bHasWindow gives, so a refused move still shows in the
    // log.
    bool Move(int x, int y, int cx, int cy) override {
        Log("Move", Args({x, y, cx, cy}));
        return m_bHasWindow;
    }
    void SetBkColor(long colour) override { Log("SetBkColor", Args({colour})); }
    void SetSubType(short subtype) override { Log("SetSubType", Args({subtype})); }
    void SetTimerOut(long period, long count) override {
        Log("SetTimerOut", Args({period, count}));
    }
    // The handles are cast to long because Args takes longs and the braces would refuse the
    // narrowing where long is 32 bits wide. The tests use small numbers such as 11 and 12, which
    // survive the cast.
    void SetCardBitmap(intptr_t cards, intptr_t back) override {
        Log("SetCardBitmap", Args({long(cards), long(back)}));
    }
    void InitPoke(short x, short y, short high, short size, long colour) override {
        Log("InitPoke", Args({x, y, high, size, colour}));
    }
    void SetBkBitmap(intptr_t bitmap) override { Log("SetBkBitmap", Args({long(bitmap)})); }
    // The text goes straight into a std::string, so url must not be null; an empty text logs
    // "table.SetAdvUrl()".
    void SetAdvUrl(const char* url) override { Log("SetAdvUrl", url); }
    void SetPokeSeparater(short separate) override { Log("SetPokeSeparater", Args({separate})); }
    void StartOneHand() override { Log("StartOneHand", ""); }
    void ShowControlButtons(short show) override { Log("ShowControlButtons", Args({show})); }
    void HideStartSign() override { Log("HideStartSign", ""); }
    void AddCardsToMyHandWithSort_InDeal(short count, const card* cards) override {
        Log("AddCardsToMyHandWithSort_InDeal",
            std::to_string(count) + ":" + CardsText(count, cards));
    }
    // Three parts divided by colons: location and count, the cards, then the four trailing
    // numbers. One card 1/5 at location 3 gives "table.SetRecvCards(3,1:1/5:0,1,0,0)"; with no
    // cards the middle part is empty and two colons meet, as in "(1,0::0,1,0,0)".
    void SetRecvCards(short loc, short count, const card* cards, short a, short b, short c,
                      short d) override {
        Log("SetRecvCards",
            Args({loc, count}) + ":" + CardsText(count, cards) + ":" + Args({a, b, c, d}));
    }
    void StartChoice(short loc) override { Log("StartChoice", Args({loc})); }
    void StartOneTrick(short loc) override { Log("StartOneTrick", Args({loc})); }
    void SetLeftCards(short loc, short count, const card* cards) override {
        Log("SetLeftCards", Args({loc, count}) + ":" + CardsText(count, cards));
    }
    // The person arrives as an untyped pointer, so the cast holds only if the caller passed a
    // CPersonRecord. The line shows username, which is why the tests expect "me" and "east" for a
    // seated person, and "none" for a null record.
    void SetPersonLocation(short loc, intptr_t icon, const void* person) override {
        const auto* record = static_cast<const CPersonRecord*>(person);
        Log("SetPersonLocation",
            Args({loc, long(icon)}) + "," + (record ? record->username : "none"));
    }
    void Setup() override { Log("Setup", ""); }
    void SetMyCardBitmap(intptr_t cards, intptr_t back) override {
        Log("SetMyCardBitmap", Args({long(cards), long(back)}));
    }
    // The path closes the line, so an empty program folder leaves a bare comma at the end:
    // "table.InitTable_Avact(4,0,1,)". A null path is not allowed, since it is appended as text.
    void InitTable_Avact(short seats, short isPlay, short pokeType, const char* path) override {
        Log("InitTable_Avact", Args({seats, isPlay, pokeType}) + "," + path);
    }
    void SetListBitmap(intptr_t left, intptr_t mid, intptr_t right) override {
        Log("SetListBitmap", Args({long(left), long(mid), long(right)}));
    }
    // Reads count handles from the array and writes them after the count: five handles 0,0,0,0,99
    // give "5,0,0,0,0,99".
    void SetJiaoBitmap(short count, const intptr_t* bitmaps) override {
        std::string text = std::to_string(count);
        for (short i = 0; i < count; ++i) text += "," + std::to_string(bitmaps[i]);
        Log("SetJiaoBitmap", text);
    }
    // Only tells whether an item was given and does not read through the pointer, so a test can
    // pass any non-null address.
    void SetAvactItem(short loc, const void* item) override {
        Log("SetAvactItem", Args({loc}) + (item ? ",item" : ",none"));
    }
    // A null tip is written as "(no tip)" while an empty one would leave nothing after the last
    // comma, so the log shows which of the two the play table passed.
    void PlayFlash(short sendLoc, short recvLoc, const void* item, const char* tip) override {
        Log("PlayFlash",
            Args({sendLoc, recvLoc}) + (item ? ",item," : ",none,") + (tip ? tip : "(no tip)"));
    }

    void SetTrump(short trump, short sort) override { Log("SetTrump", Args({trump, sort})); }
    void StartDeal() override { Log("StartDeal", ""); }
    void HideStartButton() override { Log("HideStartButton", ""); }
    void StartGame(short loc) override { Log("StartGame", Args({loc})); }
    void ResetTable() override { Log("ResetTable", ""); }
    void StartExpose(short loc) override { Log("StartExpose", Args({loc})); }
    // The "(none)" mark separates a null list from an empty one, which ExposeText alone would
    // write the same way.
    void SetExposeCard(short loc, short count, const exposeinfo* infos) override {
        Log("SetExposeCard", Args({loc, count}) + ":" + ExposeText(count, infos) +
                                 (infos == nullptr ? "(none)" : ""));
    }
    void EnableSend(short enable) override { Log("EnableSend", Args({enable})); }
    // Queries are logged too, so an expected log also fixes when and how often the play table
    // asks.
    short GetHandNum() override {
        Log("GetHandNum", "");
        return m_nHandNum;
    }
    // The row is read without a null check, so the caller must pass one. Its name stands between
    // the two indices and the seven numbers.
    void SetScoreInfo(short count, short index, const ScoreRow* row) override {
        Log("SetScoreInfo",
            Args({count, index}) + "," + row->m_szName + "," +
                Args({row->m_nHandScore, row->m_nTotal, row->m_nWins, row->m_nLosses, row->m_nDraws,
                      row->m_nPigScore, row->m_nModeValue}));
    }
    void SetPigLoc(short count, const int16_t* flags) override {
        Log("SetPigLoc", Args({count}) + ":" + ShortsText(count, flags));
    }
    void ShowScoreInfo(short show) override { Log("ShowScoreInfo", Args({show})); }
    void DeleteAllFromMyHand() override { Log("DeleteAllFromMyHand", ""); }
    void AddCardsToMyHandWithSort(short count, const card* cards) override {
        Log("AddCardsToMyHandWithSort", std::to_string(count) + ":" + CardsText(count, cards));
    }
    void SetAutoSend(short automatic) override { Log("SetAutoSend", Args({automatic})); }
    void ClearAllSend() override { Log("ClearAllSend", ""); }
    void SetTrickNo(short trick) override { Log("SetTrickNo", Args({trick})); }
    void Repaint() override { Log("Repaint", ""); }

    bool m_bHasWindow = true;
    short m_nHandNum = 0;

private:
    // The single place that forms a table line. The "table." prefix lets Only() separate this
    // control's calls from those of the rules, the host and the board in the shared log.
    void Log(const char* method, const std::string& args) {
        m_log.push_back(std::string("table.") + method + "(" + args + ")");
    }
    // A reference to the host's log, so the log must outlive this control.
    CallLog& m_log;
};

// Knows no rules of the game. Its answers come from the fields below, and the cards it is given
// change none of them: after SetRecvCards, Compare still returns m_nMaxLoc. A test that needs
// another answer sets the field before the play table asks.
class CFakeRulesControl : public IRulesControl {
public:
    explicit CFakeRulesControl(CallLog& log) : m_log(log) {}
    void SetSubType(short subtype) override { Log("SetSubType", Args({subtype})); }
    // The call is logged before the hook runs, so whatever the hook triggers appears after
    // "rules.StartOneHand(...)" and before the play table's next step. Without a hook the call is
    // only logged.
    void StartOneHand(short trump, short head) override {
        Log("StartOneHand", Args({trump, head}));
        if (m_onStartOneHand) m_onStartOneHand(head);  // the StartNewHand event, inside the call
    }
    void StartOneTrick(short loc) override { Log("StartOneTrick", Args({loc})); }
    void AddCardsToMyHand(short count, const card* cards) override {
        Log("AddCardsToMyHand", std::to_string(count) + ":" + CardsText(count, cards));
    }
    // The order differs from the table control's method of the same name: location, highest
    // location, next location, then the count. "rules.SetRecvCards(3,3,0,1:1/5)" is a play at
    // location 3, which is also the highest so far, with location 0 next.
    void SetRecvCards(short loc, short maxLoc, short nextLoc, short count,
                      const card* cards) override {
        Log("SetRecvCards", Args({loc, maxLoc, nextLoc, count}) + ":" + CardsText(count, cards));
    }
    short GetHandNo() override {
        Log("GetHandNo", "");
        return m_nHand;
    }
    short GetTrickNo() override {
        Log("GetTrickNo", "");
        return m_nTrick;
    }
    // The answer is fixed at 1 for every location, so these tests see the table's StartChoice
    // follow whenever the play table asks.
    short IsShowChoice(short loc) override {
        Log("IsShowChoice", Args({loc}));
        return 1;
    }

    void SetHandNo(short hand) override { Log("SetHandNo", Args({hand})); }
    short IsExpose() override {
        Log("IsExpose", "");
        return m_nIsExpose;
    }
    void StartExpose() override { Log("StartExpose", ""); }
    // A null list is not marked here: it logs the same as an empty one apart from the count.
    void SetExposeCard(short loc, short count, const exposeinfo* infos) override {
        Log("SetExposeCard", Args({loc, count}) + ":" + ExposeText(count, infos));
    }
    short IsChuPai(short count, const card* cards) override {
        Log("IsChuPai", std::to_string(count) + ":" + CardsText(count, cards));
        return m_nLegal;
    }
    void SetMyReceiveCards(short loc, short count, const card* cards) override {
        Log("SetMyReceiveCards", Args({loc, count}) + ":" + CardsText(count, cards));
    }
    short GetNextPlayer() override {
        Log("GetNextPlayer", "");
        return m_nNextLoc;
    }
    short Compare(short myLoc) override {
        Log("Compare", Args({myLoc}));
        return m_nMaxLoc;
    }
    short GetLeftNum() override {
        Log("GetLeftNum", "");
        return m_nLeft;
    }
    // Returns a copy, so the list a test has set stays for the next call. It is empty unless a
    // test fills it.
    std::vector<card> AutoSendCards() override {
        Log("AutoSendCards", "");
        return m_autoCards;
    }
    void StartDeal(short trump, short banker, short detail) override {
        Log("StartDeal", Args({trump, banker, detail}));
    }
    void DeleteAllFromMyHand() override { Log("DeleteAllFromMyHand", ""); }
    void DeleteCardsFromMyHand(short count, const card* cards) override {
        Log("DeleteCardsFromMyHand", std::to_string(count) + ":" + CardsText(count, cards));
    }
    void StartOneHandInRecover() override { Log("StartOneHandInRecover", ""); }
    void SetSendedColor(short count, const int16_t* flags) override {
        Log("SetSendedColor", Args({count}) + ":" + ShortsText(count, flags));
    }
    void StartOneTrickInRecover(short trick, short loc) override {
        Log("StartOneTrickInRecover", Args({trick, loc}));
    }
    void SetMaxLocInOneTrick(short loc) override { Log("SetMaxLocInOneTrick", Args({loc})); }
    void SetFirstSend(short colour) override { Log("SetFirstSend", Args({colour})); }
    void SetRecvCardsInRecover(short loc, short maxLoc, short nextLoc, short count,
                               const card* cards) override {
        Log("SetRecvCardsInRecover",
            Args({loc, maxLoc, nextLoc, count}) + ":" + CardsText(count, cards));
    }

    // Hand 3 and trick 5 differ from each other and from 0, so a test can tell in a kept play or a
    // board line which query the number came from.
    short m_nHand = 3, m_nTrick = 5;
    short m_nIsExpose = 0, m_nLegal = 1, m_nNextLoc = 1, m_nMaxLoc = 0, m_nLeft = 13;
    std::vector<card> m_autoCards;
    // Stands in for the real control's event. It gets the head location passed to StartOneHand;
    // leave it empty for a control that raises no event.
    std::function<void(short)> m_onStartOneHand;

private:
    void Log(const char* method, const std::string& args) {
        m_log.push_back(std::string("rules.") + method + "(" + args + ")");
    }
    CallLog& m_log;
};

// The host: makes the fakes (or fails to), owns the persons and the socket, records the rest.
class CFakePlayTableHost : public IPlayTableHost {
public:
    // The attempt is logged before the failure switch is looked at, so a failed creation still
    // leaves its line. Ownership goes to the caller. m_pTable is only a borrowed pointer to the
    // newest control, valid for as long as the play table keeps that control.
    std::unique_ptr<ITableControl> CreateTableControl() override {
        m_log.push_back("host.CreateTableControl");
        if (!m_bTableCreates) return nullptr;
        auto control = std::make_unique<CFakeTableControl>(m_log);
        m_pTable = control.get();
        return control;
    }
    // The order of the checks matters: a failure wins over a replacement from m_makeRules, and
    // m_onRulesMade runs only for the recording fake. That hook runs before the control is handed
    // over, so whatever it installs is in place before the play table's first call.
    std::unique_ptr<IRulesControl> CreateRulesControl() override {
        m_log.push_back("host.CreateRulesControl");
        if (!m_bRulesCreates) return nullptr;
        if (m_makeRules) return m_makeRules();
        auto control = std::make_unique<CFakeRulesControl>(m_log);
        m_pRules = control.get();
        if (m_onRulesMade) m_onRulesMade(*control);
        return control;
    }
    CPersonRecord* GetMe() override { return m_pMe; }
    IVelmotApp& GetApp() override { return m_app; }
    // Null stands for a missing connection. m_socket itself stays alive, so a test can still check
    // that nothing was sent through it.
    IOrvSock* GetSocket() override { return m_bHasSocket ? &m_socket : nullptr; }
    void RestartKeepAlive() override { m_log.push_back("host.RestartKeepAlive"); }
    void ClosePendingNotice() override { m_log.push_back("host.ClosePendingNotice"); }
    void ShowTimedNotice(const char* text, int ms) override {
        // Text and duration share one entry, as in "some text/4000".
        m_notices.push_back(std::string(text) + "/" + std::to_string(ms));
    }
    void ShowMessageBox(const char* text) override { m_boxes.push_back(text); }
    void PlaySkinWave(const char* name) override { m_sounds.push_back(name); }
    void WriteDebugOutput(const char* text) override { m_debug.push_back(text); }

    // The controls keep references to this log, so the host must outlive the play table; the tests
    // declare the host first for that reason. Notices, boxes, sounds and debugger lines go to
    // lists of their own, which keeps comparisons of the whole log free of them.
    CallLog m_log;
    CFakeApp m_app;
    CFakeSocket m_socket;
    // Borrowed, usually from m_app.Add. It is null until a test sets it, which is also how a test
    // makes my own record go missing.
    CPersonRecord* m_pMe = nullptr;
    CFakeTableControl* m_pTable = nullptr;
    CFakeRulesControl* m_pRules = nullptr;
    std::function<void(CFakeRulesControl&)> m_onRulesMade;
    // Another rules control instead of the recording fake (m_pRules stays null).
    std::function<std::unique_ptr<IRulesControl>()> m_makeRules;
    bool m_bTableCreates = true, m_bRulesCreates = true, m_bHasSocket = true;
    std::vector<std::string> m_notices, m_boxes, m_sounds, m_debug;
};

// A score board that records the two calls the play table makes.
class CRecordingBoard : public COrvPokeShowBoardImp {
public:
    // Given the host's log, the board writes its lines between those of the controls, so one
    // comparison checks the order across all of them.
    explicit CRecordingBoard(CallLog& log) : m_log(log) {}
    bool CreateBoardControl() override { return false; }
    void InitBoard() override {}
    void ShowHandTrickNo(int hand, int trick) override {
        m_log.push_back("board.ShowHandTrickNo(" + Args({hand, trick}) + ")");
    }
    void ClearSeatLines() override { m_log.push_back("board.ClearSeatLines()"); }
    void ShowPlayState(bool playing) override {
        m_log.push_back(std::string("board.ShowPlayState(") + (playing ? "1" : "0") + ")");
    }
    // The text comes first and is written as it is, so a line with a single blank as its text
    // reads "board.ShowPlayLine( ,1:2/9)".
    void ShowPlayLine(const char* text, long count, const card* cards) override {
        m_log.push_back("board.ShowPlayLine(" + std::string(text) + "," + std::to_string(count) +
                        ":" + CardsText(static_cast<short>(count), cards) + ")");
    }

private:
    CallLog& m_log;
};

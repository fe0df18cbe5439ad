// Recording fakes of the panes' controls and of the table window's host: every call is one line
// in a shared log, "method(arguments)", in the order the pane made them.
#pragma once

#include "Card.h"
#include "RoomControls.h"

#include <cstdio>
#include <string>
#include <vector>

using CallLog = std::vector<std::string>;

// Call(14, {"2", "3"}) gives "14(2,3)" and no arguments give "14()". Commas inside an argument are
// not escaped, so a text with commas looks like several arguments.
inline std::string Call(int method, const std::vector<std::string>& args = {}) {
    std::string line = std::to_string(method) + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i];
    return line + ")";
}
inline std::string N(long value) { return std::to_string(value); }

// The window side shared by the three fakes.
template <class Base>
class CFakePaneControl : public Base {
public:
    // Keeps a reference to the host's log, so the host has to outlive the pane that owns this
    // control. In exchange, calls to several panes' controls stand in one list in their true
    // order.
    explicit CFakePaneControl(CallLog& log) : m_log(log) {}
    void Move(int x, int y, int cx, int cy) override {
        m_log.push_back("Move(" + N(x) + "," + N(y) + "," + N(cx) + "," + N(cy) + ")");
    }
    void RegisterSkin() override { m_log.push_back("RegisterSkin"); }
    void UnregisterSkin() override { m_log.push_back("UnregisterSkin"); }

protected:
    // The line is written before the result is given, so a call told to fail still appears in the
    // log.
    bool Log(const std::string& line) {
        m_log.push_back(line);
        return m_bSucceed;
    }
    CallLog& m_log;

public:
    // A test clears this to make the calls that go through Log report failure. Move and the two
    // skin calls return nothing and are not affected.
    bool m_bSucceed = true;
};

class CFakeChatControl : public CFakePaneControl<IChatControl> {
public:
    using CFakePaneControl::CFakePaneControl;
    bool SetSkinValue(int method, long value) override { return Log(Call(method, {N(value)})); }
    bool AddLine(const CChatTextStyle& style, long flag, const char* text) override {
        // The style is kept here because the log line leaves it out. One entry is added per
        // AddLine, failed ones included, so the entries match the "11(...)" lines in order.
        m_styles.push_back(style);
        return Log(Call(11, {N(flag), text}));
    }
    bool SetChatColour(long colour) override { return Log(Call(17, {N(colour)})); }
    bool ShowAdvertLine(const CChatTextStyle&, const char* link, const char* text) override {
        // A null link is logged as "(none)". The text has no such check and must not be null,
        // since it becomes a std::string.
        return Log(Call(19, {link != nullptr ? link : "(none)", text}));
    }
    bool SetChatTarget(const char* nickname) override { return Log(Call(22, {nickname})); }
    bool CallWithoutArguments(int method) override { return Log(Call(method)); }
    bool ShowPreparedLine(const CChatActionLine& line) override {
        // The "0" is fixed text and not read from the line, so a test learns nothing about a
        // second argument from it.
        return Log(Call(39, {line.m_szText, "0"}));
    }
    std::vector<CChatTextStyle> m_styles;
};

class CFakeBoardControl : public CFakePaneControl<IBoardControl> {
public:
    using CFakePaneControl::CFakePaneControl;
    bool CreateTextItem(long item, long row) override { return Log(Call(14, {N(item), N(row)})); }
    bool CreateCardItem(long item, long row) override { return Log(Call(17, {N(item), N(row)})); }
    bool CreateRow(long row) override { return Log(Call(18, {N(row)})); }
    bool SetBoardColour(long colour, long value) override {
        return Log(Call(20, {N(colour), N(value)}));
    }
    bool SetSkinModule(intptr_t module) override { return Log(Call(21, {N(module)})); }
    // Logged row first and then item, while the card calls put the item first; expected lines have
    // to follow each method's own order.
    bool ShowText(long row, long item, long length, const char* text) override {
        return Log(Call(22, {N(row), N(item), N(length), text}));
    }
    bool SetCardBitmaps(int method, intptr_t small, intptr_t back) override {
        return Log(Call(method, {N(small), N(back)}));
    }
    bool SetDisplayValue(long value) override { return Log(Call(26, {N(value)})); }
    bool Call30() override { return Log(Call(30)); }
    // Only the first card is logged, as colour/value, with "-" for a null pointer or a count of 0
    // or less. 13 cards for item 2, row 3 that start with colour 1, value 5 give "31(2,3,13,1/5)",
    // so a wrong later card is not noticed.
    bool ShowCards(long item, long row, long count, const card* cards) override {
        std::string first =
            cards != nullptr && count > 0 ? N(cards[0].m_nColor) + "/" + N(cards[0].m_nValue) : "-";
        return Log(Call(31, {N(item), N(row), N(count), first}));
    }
    bool ClearCards(long item, long row) override { return Log(Call(32, {N(item), N(row)})); }
    bool Call33(long a, long b) override { return Log(Call(33, {N(a), N(b)})); }
    bool Call34(long item, long row, long c, long d) override {
        return Log(Call(34, {N(item), N(row), N(c), N(d)}));
    }
};

class CFakePersonListControl : public CFakePaneControl<IPersonListControl> {
public:
    using CFakePaneControl::CFakePaneControl;
    // The method number comes from the caller, so several of the control's methods share this one
    // entry and differ in the log by their number.
    bool SetValue(int method, long value) override { return Log(Call(method, {N(value)})); }
    bool SetImageLists(intptr_t heads, intptr_t icons) override {
        return Log(Call(7, {N(heads), N(icons)}));
    }
    bool AddPerson(CPersonRecord* person) override { return Log(Call(8, {Id(person)})); }
    bool Refresh() override { return Log(Call(16)); }
    bool Call17(long a) override { return Log(Call(17, {N(a)})); }
    bool AddCommand(CMakeFriendAndDislike* command) override {
        return Log(Call(18, {N(command->m_nCommandId), N(command->m_nOne), N(command->m_nFlag)}));
    }
    bool SelectPerson(CPersonRecord* person) override { return Log(Call(21, {Id(person)})); }
    bool SetSkinModule(intptr_t module) override { return Log(Call(22, {N(module)})); }
    bool RemovePerson(CPersonRecord* person) override { return Log(Call(23, {Id(person)})); }
    bool AddColumn(const CPersonColumn& column) override {
        return Log(Call(24, {column.m_sTitle, N(column.m_nNumber)}));
    }
    bool BeginColumns() override { return Log(Call(25)); }
    bool Call26() override { return Log(Call(26)); }
    bool SetListBitmap(intptr_t bitmap) override { return Log(Call(28, {N(bitmap)})); }
    bool SetDoubleTable(long a, long seats) override { return Log(Call(29, {N(a), N(seats)})); }
    bool SetUp(long value) override { return Log(Call(30, {N(value)})); }

private:
    // Only declared here: the body reads a field of the record, and PersonRecord.h is included
    // further down, just before the definition.
    static std::string Id(const CPersonRecord* person);
};

// The table window: hands out fakes (or nothing), records boxes, debug lines and menus.
class CFakeRoomHost : public IRoomHost {
public:
    std::unique_ptr<IChatControl> CreateChatControl() override {
        // m_bControls has to be cleared before the pane's Create, which is when the control is
        // asked for. The null result plays a control that cannot be created.
        if (!m_bControls) return nullptr;
        auto control = std::make_unique<CFakeChatControl>(m_log);
        // The pane owns the control and this is just a view of it, good for as long as that pane
        // lives. A second pane created on the same host replaces it.
        m_pChat = control.get();
        return control;
    }
    std::unique_ptr<IBoardControl> CreateBoardControl() override {
        if (!m_bControls) return nullptr;
        auto control = std::make_unique<CFakeBoardControl>(m_log);
        m_pBoard = control.get();
        return control;
    }
    std::unique_ptr<IPersonListControl> CreatePersonListControl() override {
        if (!m_bControls) return nullptr;
        auto control = std::make_unique<CFakePersonListControl>(m_log);
        m_pList = control.get();
        return control;
    }
    bool IsBoardTypeLibraryRegistered() override { return m_bTypeLibrary; }
    void ShowMessageBox(const char* text) override { m_boxes.push_back(text); }
    void WriteDebugOutput(const char* text) override { m_debug.push_back(text); }
    bool ChooseSaveFile(std::string& path) override {
        // The path is assigned even when it is empty; the return value is what tells the pane that
        // the user cancelled.
        path = m_sSavePath;
        return !m_sSavePath.empty();
    }
    void ShowPopupMenu(const std::vector<CMenuLine>& lines) override { m_menus.push_back(lines); }
    bool LoadContextMenu(int) override { return true; }
    // Goes into the same list as ShowPopupMenu, so a test sees both kinds of menu in the order
    // they were opened. The position is not recorded.
    void TrackContextMenu(const std::vector<CMenuLine>& states, int, int) override {
        m_menus.push_back(states);
    }
    // The result carries the id, 7 giving 1007, so a logged value shows which one was asked for.
    long GetSkinValue(int id) override { return 1000 + id; }
    // This and the handles below are small numbers that differ from one another, so a swapped pair
    // shows in the log. They are not real handles and must not reach a system call.
    intptr_t GetContextWindow() override { return 77; }
    intptr_t GetSkinModule() override { return 55; }
    intptr_t GetCardsSmall() override { return 11; }
    intptr_t GetCardsBack() override { return 12; }
    CPersonListLook LoadPersonListLook() override {
        CPersonListLook look;
        // The numbered fields hold the number in their own name, so a value sent to the wrong
        // method can be read straight from the log.
        look.m_nValue1284 = 1284;
        look.m_nColour1281 = 1281;
        look.m_nColour1282 = 1282;
        look.m_nColour1283 = 1283;
        look.m_nValue1285 = 1285;
        look.m_nValue1287 = 1287;
        look.m_nValue1286 = 1286;
        look.m_hListBitmap = 9;
        look.m_hHeadIcons = 3;
        look.m_hListIcons = 4;
        return look;
    }
    // Eleven different values in order, so a logged argument gives the place in this list it was
    // taken from: "16(4)" is the fourth.
    std::vector<long> GetChatSkinValues() override { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }

    CallLog m_log;
    bool m_bControls = true;
    bool m_bTypeLibrary = true;
    std::string m_sSavePath;
    std::vector<std::string> m_boxes, m_debug;
    std::vector<std::vector<CMenuLine>> m_menus;
    CFakeChatControl* m_pChat = nullptr;
    CFakeBoardControl* m_pBoard = nullptr;
    CFakePersonListControl* m_pList = nullptr;
};

#include "PersonRecord.h"

// Persons appear in the log by id and a null pointer as "null", so a test can expect a call
// without a person. It is inline because a header included by several test sources may not define
// it otherwise.
inline std::string CFakePersonListControl::Id(const CPersonRecord* person) {
    return person != nullptr ? std::to_string(person->id) : "null";
}

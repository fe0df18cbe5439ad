// What the panes drive of their outside controls and of the table window. The Windows side
// implements the controls over their COM interfaces (by vtable position) and the host over the
// table window; the native tests implement them as recording fakes. Every control call answers
// whether the control reported success.
#pragma once

#include "ChatActionLine.h"
#include "ChatMessageHeader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CPersonRecord;
struct card;

// The window side every hosted pane control has: its place and its skin registration.
class IPaneControl {
public:
    virtual ~IPaneControl() = default;
    // Moves the control's window (z-order unchanged); nothing when it has none.
    virtual void Move(int x, int y, int cx, int cy) = 0;
    // Adds (or removes) the control's window to (from) the pane's skin element, the context
    // window being the one told of skin changes. Adding twice keeps one entry.
    virtual void RegisterSkin() = 0;
    virtual void UnregisterSkin() = 0;
};

// The chat control "Gamechat.GChat"; the numbers are the interface's vtable positions.
class IChatControl : public IPaneControl {
public:
    // 7, 9, 21, 13, 14, 15, 16, 20, 29, 33, 34: one skin value each.
    virtual bool SetSkinValue(int method, long value) = 0;
    virtual bool AddLine(const CChatTextStyle& style, long flag, const char* text) = 0;  // 11
    virtual bool SetChatColour(long colour) = 0;                                         // 17
    // 19: link may be null.
    virtual bool ShowAdvertLine(const CChatTextStyle& style, const char* link,
                                const char* text) = 0;
    virtual bool SetChatTarget(const char* nickname) = 0;            // 22
    virtual bool CallWithoutArguments(int method) = 0;               // 27, 30
    virtual bool ShowPreparedLine(const CChatActionLine& line) = 0;  // 39 (line, 0)
};

// The show-board control "ShowBoard.Board".
class IBoardControl : public IPaneControl {
public:
    virtual bool CreateTextItem(long item, long row) = 0;      // 14 (item, row, 0...)
    virtual bool CreateCardItem(long item, long row) = 0;      // 17 (item, row, 10, ...)
    virtual bool CreateRow(long row) = 0;                      // 18 (row, 0, 0)
    virtual bool SetBoardColour(long colour, long value) = 0;  // 20
    virtual bool SetSkinModule(intptr_t module) = 0;           // 21 (module, 0)
    virtual bool ShowText(long row, long item, long length, const char* text) = 0;   // 22
    virtual bool SetCardBitmaps(int method, intptr_t small, intptr_t back) = 0;      // 25, 38
    virtual bool SetDisplayValue(long value) = 0;                                    // 26
    virtual bool Call30() = 0;                                                       // 30
    virtual bool ShowCards(long item, long row, long count, const card* cards) = 0;  // 31
    virtual bool ClearCards(long item, long row) = 0;                                // 32
    virtual bool Call33(long a, long b) = 0;                                         // 33
    virtual bool Call34(long item, long row, long c, long d) = 0;                    // 34
};

// A column of the person list (method 24).
struct CPersonColumn {
    std::string m_sTitle;
    int32_t m_nNumber = -1;
};

// A menu command object handed to the person-list control (method 18).
struct CMakeFriendAndDislike {
    intptr_t m_hContext = 0;
    int32_t m_nCommandId = 0;
    int32_t m_nOne = 1;
    int32_t m_nFlag = 0;
    virtual ~CMakeFriendAndDislike() = default;
    // The game's command does nothing.
    virtual void Execute() {}
};

// The person-list control "CPersonList.KvPersonList".
class IPersonListControl : public IPaneControl {
public:
    // 9, 10, 11, 12, 13, 14, 15: one value each.
    virtual bool SetValue(int method, long value) = 0;
    virtual bool SetImageLists(intptr_t heads, intptr_t icons) = 0;  // 7
    virtual bool AddPerson(CPersonRecord* person) = 0;               // 8
    virtual bool Refresh() = 0;                                      // 16
    virtual bool Call17(long a) = 0;                                 // 17
    virtual bool AddCommand(CMakeFriendAndDislike* command) = 0;     // 18
    virtual bool SelectPerson(CPersonRecord* person) = 0;            // 21
    virtual bool SetSkinModule(intptr_t module) = 0;                 // 22 (module, 0)
    virtual bool RemovePerson(CPersonRecord* person) = 0;            // 23
    virtual bool AddColumn(const CPersonColumn& column) = 0;         // 24
    virtual bool BeginColumns() = 0;                                 // 25
    virtual bool Call26() = 0;                                       // 26
    virtual bool SetListBitmap(intptr_t bitmap) = 0;                 // 28
    virtual bool SetDoubleTable(long a, long seats) = 0;             // 29
    virtual bool SetUp(long value) = 0;                              // 30
};

// One line of a popup menu: its command id and text.
struct CMenuLine {
    int m_nId = 0;
    std::string m_sText;
    bool m_bChecked = false;
    bool m_bEnabled = true;
};

// The table window as the panes see it: creating their controls, the message boxes, the save
// dialog, popup menus and the skin values they read.
class IRoomHost {
public:
    // The pane's hosted control, or null when it cannot be created or lacks its interface.
    virtual std::unique_ptr<IChatControl> CreateChatControl() = 0;
    virtual std::unique_ptr<IBoardControl> CreateBoardControl() = 0;
    virtual std::unique_ptr<IPersonListControl> CreatePersonListControl() = 0;
    // Whether the score board's type library (version 1.1) is registered.
    virtual bool IsBoardTypeLibraryRegistered() = 0;
    virtual void ShowMessageBox(const char* text) = 0;
    virtual void WriteDebugOutput(const char* text) = 0;
    // A save dialog asking before overwriting; the current directory is restored whatever
    // happens. False on Cancel.
    virtual bool ChooseSaveFile(std::string& path) = 0;
    // Shows the lines as a popup menu at the cursor, owned by the parent window; the previous
    // popup is destroyed first. A chosen line's id goes to the table window as a command.
    virtual void ShowPopupMenu(const std::vector<CMenuLine>& lines) = 0;
    // The person list's context menu (loaded by LoadMenu), its lines' states set, tracked at the
    // point; nothing when no menu was loaded.
    virtual bool LoadContextMenu(int menuId) = 0;
    virtual void TrackContextMenu(const std::vector<CMenuLine>& states, int x, int y) = 0;
    // A skin value of the table window's skin library (0 when missing), and its module handle.
    virtual long GetSkinValue(int id) = 0;
    // The table window's handle, carried by the person list's command objects.
    virtual intptr_t GetContextWindow() = 0;
    virtual intptr_t GetSkinModule() = 0;
    // The game manager's card bitmaps.
    virtual intptr_t GetCardsSmall() = 0;
    virtual intptr_t GetCardsBack() = 0;
    // The person-list element's look (applied by the person list's ApplySkin).
    struct CPersonListLook {
        long m_nValue1284 = 0, m_nColour1281 = 0, m_nColour1282 = 0, m_nColour1283 = 0;
        long m_nValue1285 = 0, m_nValue1287 = 0, m_nValue1286 = 0;
        intptr_t m_hListBitmap = 0;
        intptr_t m_hHeadIcons = 0, m_hListIcons = 0;  // image lists, owned by the host
    };
    virtual CPersonListLook LoadPersonListLook() = 0;
    // The chat element's eleven values (empty in this program: nothing loads them).
    virtual std::vector<long> GetChatSkinValues() = 0;

protected:
    ~IRoomHost() = default;
};

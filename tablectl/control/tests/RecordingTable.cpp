// The recording card table of the control tests: each call becomes one line of TableCalls().
#include "RecordingTable.h"

#include "TableMessages.h"

#include "ScoreRow.h"

#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// One overload takes every number the table records: short, int, long, bool and COLORREF all widen
// to long long. A bool therefore reads 1 or 0, and a colour is decimal, so 0x123456 becomes
// 1193046.
std::string N(long long value) { return std::to_string(value); }
// Handles and addresses are recorded as hexadecimal numbers (0 for null).
std::string H(const void* value) {
    // The longest 64-bit value needs 16 digits and a terminator, so 32 characters suffice.
    char text[32];
    // Lower case without a 0x prefix: 0xb1 gives "b1". Hex() in TarvekTableCallsTest.cpp uses the
    // same format, and the two must stay alike for recorded addresses to match the expected ones.
    snprintf(text, sizeof text, "%llx",
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(value)));
    return text;
}
// The quotes keep an empty text visible as "", and a null pointer reads as "<null>" instead of
// being handed to std::string.
std::string S(const char* text) { return std::string("\"") + (text ? text : "<null>") + "\""; }
// Each entry brings its own leading comma, so the result is appended straight after the count:
// {3,12},{2,14} gives ",3:12,2:14". A count of 0 or less gives an empty text and leaves the array
// unread.
std::string Cards(short count, const card* cards) {
    std::string text;
    for (short i = 0; i < count; ++i)
        text += "," + N(cards[i].m_nColor) + ":" + N(cards[i].m_nValue);
    return text;
}
// Same shape as Cards(), with the expose value after the colon: {3,1},{2,1} gives ",3:1,2:1".
std::string Exposes(short count, const exposeinfo* infos) {
    std::string text;
    for (short i = 0; i < count; ++i)
        text += "," + N(infos[i].m_nColor) + ":" + N(infos[i].m_nExpose);
    return text;
}

// Kept outside the objects so that it can still be read after a table has been deleted.
int g_liveTables = 0;

// Apart from DrawTable and HandCount, each operation leaves a line in the log through Record().
// Operations that must answer something take the answer from RecordedInput(), so a test decides
// what the control sees. The hand count is the one piece of table state that is simulated.
class CRecordingTable : public ITableOperations {
public:
    explicit CRecordingTable(HWND window) : m_window(window) { ++g_liveTables; }
    // The line has no parentheses, so a test can tell the moment of destruction from a call, and
    // see where it falls among the other calls.
    ~CRecordingTable() override {
        --g_liveTables;
        TableCalls().push_back("~table");
    }

    void SetImageFolder(const char* folder) override { Record("SetImageFolder", S(folder)); }
    void SetBackColor(COLORREF colour) override { Record("SetBackColor", N(colour)); }
    // The module handle differs from run to run, so just its presence is recorded.
    void CreateButtons(HINSTANCE module) override {
        Record("CreateButtons", std::string(module ? "module" : "none"));
    }
    void CreateScoreList(short listArgument, short subtype, HWND parent) override {
        Record("CreateScoreList",
               N(listArgument) + "," + N(subtype) + "," + std::string(parent ? "window" : "none"));
    }
    void InitLocation(short seats, short isplay, short poketype) override {
        Record("InitLocation", N(seats) + "," + N(isplay) + "," + N(poketype));
    }
    void SetScoreListImageFolder(const char* folder) override {
        Record("SetScoreListImageFolder", S(folder));
    }
    void LoadImage(TableImage image, const char* path) override {
        Record("LoadImage", N(static_cast<int>(image)) + "," + S(path));
    }
    // Left and top are not part of the line; a client rectangle starts at 0,0.
    void Resize(const RECT& client) override {
        Record("Resize", N(client.right) + "," + N(client.bottom));
    }
    void Redraw() override { Record("Redraw", ""); }
    void DrawTable(HDC) override {}  // painting is not a call of interest
    void ShowButtons() override { Record("ShowButtons", ""); }
    void HideButtons() override { Record("HideButtons", ""); }
    void HideExposeButtons() override { Record("HideExposeButtons", ""); }
    void ShowStartButton(bool show) override { Record("ShowStartButton", N(show)); }
    void EnableSendButton(short enable) override { Record("EnableSendButton", N(enable)); }
    void SetAutoSend(bool on) override { Record("SetAutoSend", N(on)); }
    void InitPoke(short xinter, short yinter, short high, short size, COLORREF colour) override {
        Record("InitPoke",
               N(xinter) + "," + N(yinter) + "," + N(high) + "," + N(size) + "," + N(colour));
    }
    void SetSeparate(bool on) override { Record("SetSeparate", N(on)); }
    void SuppressSeatPainting(bool on) override { Record("SuppressSeatPainting", N(on)); }
    void SetHandRaised(bool raised) override { Record("SetHandRaised", N(raised)); }
    void ClearHand() override { Record("ClearHand", ""); }
    void SetTrump(short trump, short sortWithColour) override {
        Record("SetTrump", N(trump) + "," + N(sortWithColour));
    }
    void Update(short seat) override { Record("Update", N(seat)); }
    void SetReadySign(short seat, bool on) override {
        Record("SetReadySign", N(seat) + "," + N(on));
    }
    void ClearSeatRow(short seat) override { Record("ClearSeatRow", N(seat)); }
    void ClearExposed(short seat) override { Record("ClearExposed", N(seat)); }
    void SetPerson(short seat, HICON icon, const CPersonRecord* person) override {
        Record("SetPerson", N(seat) + "," + H(icon) + "," + H(person));
    }
    void SetOtherDeskPerson(short seat, const void* person) override {
        Record("SetOtherDeskPerson", N(seat) + "," + H(person));
    }
    // Seat 1 with the two entries {3,1},{2,1} is recorded as "SetExposeCardOfSeat(1,2,3:1,2:1)".
    void SetExposeCardOfSeat(short seat, short count, const exposeinfo* infos) override {
        Record("SetExposeCardOfSeat", N(seat) + "," + N(count) + Exposes(count, infos));
    }
    void SetAvactItem(short seat, CAvact_Adv_Item* item) override {
        Record("SetAvactItem", N(seat) + "," + H(item));
    }
    void ShowFirstAvact(short seat) override { Record("ShowFirstAvact", N(seat)); }
    // The item is recorded by its address, which shows that the caller's own object was passed on;
    // the tip is recorded by its text.
    void PlayFlash(short seat, const CActionItem& item, const char* tip) override {
        Record("PlayFlash", N(seat) + "," + H(&item) + "," + S(tip));
    }
    void SetTimerOut(long period, long count) override {
        Record("SetTimerOut", N(period) + "," + N(count));
    }
    void StartChoice(short loc) override {
        Record("StartChoice", N(loc));
        if (!RecordedInput().requestSendInStartChoice) return;
        // SendMessageA returns after the window procedure has handled the message, so whatever the
        // control does to its tables in response has already happened when the count below is
        // read.
        SendMessageA(m_window, WM_REQUESTSEND, 0, 0);
        // Only the count is read: a table deleted inside the message must not be touched.
        TableCalls().push_back("StartChoice returned with " + N(g_liveTables) + " tables");
    }
    void StopAllChoices() override { Record("StopAllChoices", ""); }
    void ClearAllSend() override { Record("ClearAllSend", ""); }
    void SetTrickNumber(short trickno) override { Record("SetTrickNumber", N(trickno)); }
    void SetRecvCards(short seat, short count, const card* cards, short issend) override {
        Record("SetRecvCards", N(seat) + "," + N(count) + Cards(count, cards) + "," + N(issend));
    }
    void StartOneTrick(short seat) override { Record("StartOneTrick", N(seat)); }
    void StartOneHand() override { Record("StartOneHand", ""); }
    void StartExposePhase() override { Record("StartExposePhase", ""); }
    void ResetTable() override { Record("ResetTable", ""); }
    void SetReviewMode(short review) override { Record("SetReviewMode", N(review)); }
    void SetLevelScore(short value) override { Record("SetLevelScore", N(value)); }
    void SetSoundOn(bool on) override { Record("SetSoundOn", N(on)); }
    void ResetPigFlags() override { Record("ResetPigFlags", ""); }
    void SetPigFlag(int index) override { Record("SetPigFlag", N(index)); }
    void ShowPigCry() override { Record("ShowPigCry", ""); }
    // Bitmap handles are written down as numbers and not used for drawing, so a test may pass
    // invented ones such as 0x11.
    void SetMyCardBitmap(HBITMAP faces, HBITMAP back) override {
        Record("SetMyCardBitmap", H(faces) + "," + H(back));
    }
    void SetCardBitmap(HBITMAP faces, HBITMAP back) override {
        Record("SetCardBitmap", H(faces) + "," + H(back));
    }
    void SetBackgroundBitmap(HBITMAP bitmap) override { Record("SetBackgroundBitmap", H(bitmap)); }
    void SetCornerBitmap(int index, HBITMAP bitmap) override {
        Record("SetCornerBitmap", N(index) + "," + H(bitmap));
    }
    void SetListBitmaps(HBITMAP left, HBITMAP mid, HBITMAP right) override {
        Record("SetListBitmaps", H(left) + "," + H(mid) + "," + H(right));
    }
    // The row is read during the call and must not be null; its name goes into the line without
    // quotes.
    void SetScoreInfo(short num, short index, const ScoreRow* row) override {
        Record("SetScoreInfo", N(num) + "," + N(index) + "," + std::string(row->m_szName));
    }
    void ShowScoreInfo(bool show) override { Record("ShowScoreInfo", N(show)); }
    void SetAdvertisementUrl(const char* url) override { Record("SetAdvertisementUrl", S(url)); }
    // Counts the card so that HandCount() follows the calls: two added cards give 2, and ClearHand
    // brings it back to 0.
    void AddCardToHand(const card& added, bool sorted) override {
        ++m_handCount;
        Record("AddCardToHand", N(added.m_nColor) + ":" + N(added.m_nValue) + "," + N(sorted));
    }
    void RedrawMyHand() override { Record("RedrawMyHand", ""); }
    // Leaves no line, so a control that asks for the count does not disturb the expected log.
    short HandCount() const override { return m_handCount; }

    // The same event is given on each tick until the test changes timerEvent.
    ETableEvent OnTimer(UINT id) override {
        Record("OnTimer", N(id));
        return RecordedInput().timerEvent;
    }
    card* OnClickedSend(short* n) override {
        Record("OnClickedSend", "");
        return Selection(n);
    }
    bool RightClickSends() override {
        Record("RightClickSends", "");
        return RecordedInput().rightClickSends;
    }
    // The outputs are filled even when canExpose is false. The caller must supply room for four
    // entries whatever the count is.
    bool OnClickedExpose(short* num, exposeinfo entries[4]) override {
        Record("OnClickedExpose", "");
        const SRecordedInput& input = RecordedInput();
        *num = input.exposeCount;
        for (int i = 0; i < 4; ++i) entries[i] = input.exposeEntries[i];
        return input.canExpose;
    }
    // Shares canExpose with OnClickedExpose, so one setting decides both buttons.
    bool OnClickedNoExpose() override {
        Record("OnClickedNoExpose", "");
        return RecordedInput().canExpose;
    }
    void OnClickedPrompt() override { Record("OnClickedPrompt", ""); }
    bool OnClickedStart() override {
        Record("OnClickedStart", "");
        return RecordedInput().canStart;
    }
    // The point is recorded but does not choose the cards: the result is the same selection that
    // OnClickedSend gives.
    card* OnHandClicked(POINT point, short* n) override {
        Record("OnHandClicked", N(point.x) + "," + N(point.y));
        return Selection(n);
    }
    void ReviewPrevTrick() override { Record("ReviewPrevTrick", ""); }
    void ReviewNextTrick() override { Record("ReviewNextTrick", ""); }

private:
    // The recorded selection as the table gives it: a task-allocator array the control frees.
    static card* Selection(short* n) {
        const std::vector<card>& selection = RecordedInput().selection;
        *n = static_cast<short>(selection.size());
        // *n is already 0 here, so an empty selection is reported as no cards and a null array,
        // with nothing to free.
        if (selection.empty()) return nullptr;
        // Each call allocates a fresh copy, so the caller can free it while the recorded selection
        // stays usable for the next click.
        auto* cards = static_cast<card*>(CoTaskMemAlloc(selection.size() * sizeof(card)));
        std::copy(selection.begin(), selection.end(), cards);
        return cards;
    }
    // The parentheses are written even without arguments, so Record("Redraw", "") gives
    // "Redraw()".
    void Record(const char* name, const std::string& args) {
        // The reset hangs on the recorded name: renaming the line in ClearHand() without changing
        // this test would leave the old count standing.
        if (std::string(name) == "ClearHand") m_handCount = 0;
        TableCalls().push_back(std::string(name) + "(" + args + ")");
    }
    // Needed just for the WM_REQUESTSEND that StartChoice sends.
    HWND m_window;
    // Changed by AddCardToHand and ClearHand alone; ResetTable and StartOneHand leave it as it is.
    short m_handCount = 0;
};

// The line is written before the table exists, so it precedes anything the new table records. The
// caller receives an object made with new and has to see to its deletion.
ITableOperations* MakeRecordingTable(HWND window) {
    TableCalls().push_back(std::string("new table(") + (window ? "window" : "none") + ")");
    return new CRecordingTable(window);
}

}  // namespace

// The log is created on first use and shared by all recording tables. Callers get a reference and
// clear it in place.
std::vector<std::string>& TableCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// One set of answers serves all tables, and a value stays in force until a test overwrites it.
SRecordedInput& RecordedInput() {
    static SRecordedInput input;
    return input;
}

int LiveRecordingTables() { return g_liveTables; }

namespace {

// Gives the loaded Sembra.dll a table maker (null: its own); false when it is not loaded.
bool SetLoadedTableMaker(TableMaker maker) {
    using SetMaker = void(WINAPI*)(TableMaker);
    // Finds the DLL only if the process has already loaded it, and takes no reference. The control
    // must therefore be created before the maker is set.
    HMODULE control = GetModuleHandleW(L"Sembra.dll");
    auto set = control ? reinterpret_cast<SetMaker>(reinterpret_cast<void*>(
                             GetProcAddress(control, "SembraSetTableMaker")))
                       : nullptr;
    // Covers both a DLL that is not loaded and one that lacks the export.
    if (!set) return false;
    set(maker);
    return true;
}

}  // namespace

bool UseRecordingTables() { return SetLoadedTableMaker(&MakeRecordingTable); }

bool UseModuleTables() { return SetLoadedTableMaker(nullptr); }

// Chat and the score board around a hand the practice server deals: a typed line goes out as
// 3009 before the first hand and as 3021 in it, and comes back; after a whole hand the board
// shows its hand line and each seat's score cards (in the control and on the display), the
// other players' lines of the hand are in the chat and the person list was refreshed.
#include <winsock2.h>  // before any header that brings in windows.h

#include "PlayTableSessionFixture.h"

#include <oleauto.h>

#include <set>

namespace {

// The stand-ins' test methods (dispatch ids), the chat's edit box (its child 1) and the lines.
constexpr DISPID kChatCallLog = 40, kBoardItems = 40, kListCallLog = 31;
constexpr int kChatEditId = 1;
const std::string kMyPrefix = "练习者(player)说：";
const char* const kSeatNames[4] = {"练习者", "练习甲", "练习乙", "练习丙"};

// One item the board shows: its row and number, and its text or its cards.
struct CShownItem {
    long m_nRow = 0;
    long m_nItem = 0;
    bool m_bCards = false;
    std::string m_text;
    std::vector<card> m_cards;
};

// A heart, the pig, the sheep or the transformer: what a trick's taker keeps on the board.
bool IsScoringCard(const card& shown) {
    uint8_t code = 0;
    if (!EncodeWireCard(shown, code)) return false;
    constexpr uint8_t kHearts = 2, kPig = 51, kSheep = 44, kTransformer = 41;
    return code % 4 == kHearts || code == kPig || code == kSheep || code == kTransformer;
}

size_t CountLines(const std::string& log, const std::string& line) {
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        if (at == 0 || log[at - 1] == '\n') ++count;
    return count;
}

}  // namespace

class ChatHandSession : public PlayTableSession {
protected:
    // Types a line into the chat's edit box and ends it with Enter (the stand-in sends a line
    // whose text holds a line end) or with its 发送 button.
    void TypeLine(const char* text, bool enter) {
        const HWND chat = ControlWindow(kChatControlId);
        ASSERT_NE(chat, nullptr);
        const HWND edit = GetDlgItem(chat, kChatEditId);
        SetWindowTextA(edit, text);
        if (enter) {
            const LRESULT end = GetWindowTextLengthW(edit);
            SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
            SetFocus(edit);
            SendMessageW(edit, WM_CHAR, VK_RETURN, 0);
        } else {
            constexpr int kChatSendId = 2;
            SendMessageA(GetDlgItem(chat, kChatSendId), BM_CLICK, 0, 0);
        }
    }
    std::string ChatEditText() const {
        char typed[64] = {};
        GetWindowTextA(GetDlgItem(ControlWindow(kChatControlId), kChatEditId), typed, sizeof typed);
        return typed;
    }
    // What the score board's control shows, item by item in drawing order.
    std::vector<CShownItem> BoardItems() const {
        CInterfacePtr<IDispatch> board;
        if (FAILED(m_table->GetControls()->QueryControl(kScoreBoardControlId, IID_IDispatch,
                                                        board.PutVoid())))
            return {};
        DISPPARAMS none = {};
        VARIANT result;
        VariantInit(&result);
        if (FAILED(board->Invoke(kBoardItems, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr,
                                 nullptr)))
            return {};
        const int wide = static_cast<int>(SysStringLen(result.bstrVal));
        std::string text(static_cast<size_t>(wide) * 2, '\0');
        text.resize(static_cast<size_t>(
            WideCharToMultiByte(936, 0, result.bstrVal, wide, text.data(),
                                static_cast<int>(text.size()), nullptr, nullptr)));
        VariantClear(&result);
        std::vector<CShownItem> items;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            CShownItem item;
            fields >> item.m_nRow >> item.m_nItem;
            fields.get();
            std::getline(fields, item.m_text);
            const std::string cards = "cards";
            if (item.m_text.compare(0, cards.size(), cards) == 0) {
                item.m_bCards = true;
                std::istringstream codes(item.m_text.substr(cards.size()));
                card each{};
                char slash = 0;
                while (codes >> each.m_nColor >> slash >> each.m_nValue)
                    item.m_cards.push_back(each);
                item.m_text.clear();
            }
            items.push_back(item);
        }
        return items;
    }
    static const CShownItem* Find(const std::vector<CShownItem>& items, long row, long item) {
        for (const CShownItem& each : items)
            if (each.m_nRow == row && each.m_nItem == item) return &each;
        return nullptr;
    }
    // The table on the display, laid out again over the main window's client area as the main
    // frame lays it out once its skin is loaded (the panes' heights then fit the skinned column).
    void ShowTableOverTheClientArea() {
        ShowTable();
        LayOut(m_main.GetClientRect());
        PumpFor(200);
    }
    // A control on the display: its part within the main window's client area.
    RECT Visible(HWND control) const {
        RECT visible = ScreenRectOf(control);
        RECT client = m_main.GetClientRect();
        MapWindowPoints(m_main.GetHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        IntersectRect(&visible, &visible, &client);
        return visible;
    }
};

// The server holds the first hand back for a few seconds: a line typed then and sent with the
// button goes out as 3009; once the hand is dealt, a line ended with Enter goes out as 3021. The
// server relays both (session_e2e checks their ids and order) and both come back shown with my
// prefix as their sender, in the chat's lines and in its text on the display.
TEST_F(ChatHandSession, TypedLineGoesOutAs3009BeforeTheHandAnd3021InIt) {
    ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
    ASSERT_TRUE(WaitSeated(1, 15000));
    ShowTableOverTheClientArea();  // for the 开始 button
    ASSERT_FALSE(Driver()->IsGameStarted()) << "the first hand is held back";
    // The chat's black text before my lines: the persons' arrival lines.
    const RECT chat = Visible(ControlWindow(kChatControlId));
    auto blackText = [&](const CScreenCapture& shot) {
        const int area = (chat.right - chat.left) * (chat.bottom - chat.top);
        return area - shot.CountOtherThan(chat, RGB(0, 0, 0));
    };
    const CScreenCapture arrivals = CScreenCapture::TakeWhen(
        "chat_hand_before_typing", [&](const CScreenCapture&) { return true; });
    ASSERT_TRUE(arrivals.IsValid()) << arrivals.Error();
    ASSERT_NO_FATAL_FAILURE(TypeLine("还没开始", false));
    ASSERT_TRUE(WaitChatLines(1, 10000));
    EXPECT_EQ(ShownChatLines(), std::vector<std::string>{kMyPrefix + "还没开始"});

    ASSERT_TRUE(PressStartAndWaitForMyDeal());
    ASSERT_TRUE(Driver()->IsGameStarted());
    ASSERT_NO_FATAL_FAILURE(TypeLine("这一局开始了", true));
    EXPECT_EQ(ChatEditText(), "") << "the edit box is emptied for the next line";
    ASSERT_TRUE(WaitChatLines(2, 10000));
    const std::vector<std::string> expected = {kMyPrefix + "还没开始", kMyPrefix + "这一局开始了"};
    EXPECT_EQ(ShownChatLines(), expected);
    const std::string log = ControlCallLog(kChatControlId, kChatCallLog);
    for (const std::string& line : expected)
        EXPECT_EQ(CountLines(log, "11 0 " + line + "\n"), 1u) << line << "\n" << log;
    // On the display: two more lines of black text than before.
    auto moreText = [&](const CScreenCapture& shot) {
        return blackText(shot) - blackText(arrivals);
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen(
        "chat_hand_typed_lines", [&](const CScreenCapture& shot) { return moreText(shot) > 80; });
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_GT(moreText(screen), 80)
        << "my two lines in the chat " << screen.PngPath() << " " << arrivals.PngPath();
    EXPECT_TRUE(m_boxes.empty());
}

// A whole hand, mine played by my clock (one second a play), the other players and the system
// speaking in it. Afterwards the board's control shows the hand and trick line, a row per seat
// with its player's nickname, and together in the seats' card items the hand's sixteen scoring
// cards, each once; on the display the line's text row is drawn and each seat with cards has a
// band of card white, longer for more cards. The chat holds the hand's three lines; the person
// list, still the four players, was refreshed after the hand's score, and each player's menu
// counts the hand.
TEST_F(ChatHandSession, AfterAHandTheBoardShowsItsLineAndEachSeatsScoreCards) {
    m_app.m_nPlayTime = 1;
    AddPracticePlayers();
    ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
    ASSERT_TRUE(WaitSeated(1, 15000));
    ShowTableOverTheClientArea();
    const CPlayTable& play = Driver()->GetPlayTable();
    ASSERT_TRUE(PressStartAndWaitForMyDeal());
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return ShownChatLines().size() >= 3 || !play.IsInHand(); }, 30000));
    EXPECT_TRUE(play.IsInHand()) << "the players' lines came in the hand";
    const size_t refreshesInHand =
        CountLines(ControlCallLog(kPersonListControlId, kListCallLog), "16 \n");
    ASSERT_TRUE(PumpMessagesUntil([&] { return play.GetPlayRecords().size() >= 52; }, 120000))
        << "plays shown: " << play.GetPlayRecords().size();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !play.IsInHand(); }, 10000)) << "the hand's score";

    const std::vector<std::string> lines = {"练习甲(practice1)说：大家好",
                                            "练习乙(practice2)说：出牌快一点",
                                            "系统消息：欢迎来到练习桌"};
    EXPECT_EQ(ShownChatLines(), lines);
    const std::string list = ControlCallLog(kPersonListControlId, kListCallLog);
    EXPECT_GT(CountLines(list, "16 \n"), refreshesInHand) << list;
    for (const char* name : {"player", "practice1", "practice2", "practice3"})
        EXPECT_EQ(CountLines(list, std::string("8 ") + name + "\n"), 1u) << name << "\n" << list;
    // Each player's information menu (a right-click on his row) counts the hand: won, lost or
    // drawn once, his score the hand's total.
    std::vector<std::string> scoreLines;
    m_table->GetRoomHost()->SetPopupHook([&](HMENU menu) {
        const std::string scoreLine = "积分:";
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[160] = {};
            GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (scoreLine.compare(0, scoreLine.size(), text, 0, scoreLine.size()) == 0)
                scoreLines.push_back(text);
        }
        return 0;
    });
    const HWND listWindow = ControlWindow(kPersonListControlId);
    ASSERT_NE(listWindow, nullptr);
    constexpr int kListRow = 18;  // the stand-in's header and row height
    for (int row = 1; row <= 4; ++row) {
        const LPARAM point = MAKELPARAM(30, row * kListRow + kListRow / 2);
        SendMessageA(listWindow, WM_RBUTTONDOWN, MK_RBUTTON, point);
        SendMessageA(listWindow, WM_RBUTTONUP, 0, point);
    }
    ASSERT_EQ(scoreLines.size(), 4u);
    for (size_t row = 0; row < scoreLines.size(); ++row) {
        const std::string& text = scoreLines[row];
        int score = 0, won = 0, lost = 0, drawn = 0;
        ASSERT_EQ(
            std::sscanf(text.c_str(), "积分:%d,赢:%d,输:%d,平:%d", &score, &won, &lost, &drawn), 4)
            << text;
        EXPECT_EQ(won + lost + drawn, 1) << text;
        const CPersonRecord* player =
            m_app.FindPerson(3, static_cast<int16_t>(row), kStatusPlaying);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(score, player->gamescore) << text;
        EXPECT_EQ(won, score > 0 ? 1 : 0) << text;
    }

    const std::vector<CShownItem> items = BoardItems();
    ASSERT_FALSE(items.empty()) << "no board";
    const CShownItem* line = Find(items, 0, COrvPokeShowBoardImp::kHeaderItem);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_text, "第 1 局   第 1 轮");
    std::vector<card> scored;
    std::vector<int> seatsWithCards;
    size_t cardCounts[4] = {};
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const long row = COrvPokeShowBoardImp::SeatRow(seat);
        const CShownItem* name = Find(items, row, COrvPokeShowBoardImp::TextItem(seat));
        const CShownItem* cards = Find(items, row, COrvPokeShowBoardImp::CardItem(seat));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(cards, nullptr);
        EXPECT_EQ(name->m_text, kSeatNames[seat]);
        EXPECT_TRUE(cards->m_bCards);
        for (const card& each : cards->m_cards) {
            EXPECT_TRUE(IsScoringCard(each)) << each.m_nColor << "/" << each.m_nValue;
            scored.push_back(each);
        }
        cardCounts[seat] = cards->m_cards.size();
        if (!cards->m_cards.empty()) seatsWithCards.push_back(seat);
    }
    std::set<std::pair<int, int>> distinct;
    for (const card& each : scored) distinct.insert({each.m_nColor, each.m_nValue});
    EXPECT_EQ(scored.size(), 16u) << "the hand's scoring cards, shown where their takers are";
    EXPECT_EQ(distinct.size(), scored.size()) << "no card shown twice";

    // On the display: the bands of card white down the board, one per seat with cards (the
    // rows lie apart); the hand line's text at the board's top.
    const RECT board = Visible(ControlWindow(kScoreBoardControlId));
    ASSERT_GT(board.bottom - board.top, 100);
    // The bands top to bottom, each the rows where a 6 x 6 white square starts.
    auto whiteBands = [&](const CScreenCapture& shot) {
        std::vector<RECT> bands;
        bool inBand = false;
        for (LONG y = board.top; y + 6 <= board.bottom; ++y) {
            const bool white = HasWhiteSquare(shot, RECT{board.left, y, board.right, y + 6});
            if (white && !inBand) bands.push_back(RECT{board.left, y, board.right, y + 6});
            if (white) bands.back().bottom = y + 6;
            inBand = white;
        }
        return bands;
    };
    // How far the white of a band reaches to the right of its first white square: the more
    // cards, the longer the strip.
    auto stripLength = [&](const CScreenCapture& shot, const RECT& band) {
        LONG first = -1, last = -1;
        for (LONG x = band.left; x + 6 <= band.right; x += 2)
            if (HasWhiteSquare(shot, RECT{x, band.top, x + 6, band.bottom})) {
                if (first < 0) first = x;
                last = x + 6;
            }
        return first < 0 ? 0 : last - first;
    };
    // The board's own colour: its bottom corner, below the rows.
    auto background = [&](const CScreenCapture& shot) {
        return shot.Pixel(board.right - 3, board.bottom - 3);
    };
    const RECT lineRow = RECT{board.left, board.top + 2, board.right, board.top + 18};
    auto shown = [&](const CScreenCapture& shot) {
        return whiteBands(shot).size() == seatsWithCards.size() &&
               shot.CountOtherThan(lineRow, background(shot)) > 20;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("chat_hand_score_board", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_GT(screen.CountOtherThan(lineRow, background(screen)), 20)
        << "the hand line's text " << screen.PngPath();
    const std::vector<RECT> bands = whiteBands(screen);
    ASSERT_EQ(bands.size(), seatsWithCards.size()) << screen.PngPath();
    // A seat with clearly more cards than another has the longer strip (one card more can
    // differ by less than the white a card shows).
    for (size_t i = 0; i < bands.size(); ++i)
        for (size_t j = 0; j < bands.size(); ++j) {
            if (cardCounts[seatsWithCards[i]] <= cardCounts[seatsWithCards[j]] + 2) continue;
            EXPECT_GT(stripLength(screen, bands[i]), stripLength(screen, bands[j]))
                << "seats " << seatsWithCards[i] << " and " << seatsWithCards[j] << " "
                << screen.PngPath();
        }
    EXPECT_TRUE(m_boxes.empty());
}

// A whole hand against the practice server played as a person plays it: 开始, the expose buttons,
// my cards and 出牌 clicked with the mouse (SendInput at their places on the display), each card
// found on the display by its face and chosen by asking the rules control what I may play.
// The program runs beside the image folder of the default skin, as the game program does: the
// table control's buttons take their pictures and their sizes from it.
#include <winsock2.h>  // before any header that brings in windows.h

#include "PlayTableSessionFixture.h"

#include "SkinSheet.h"
#include "TableResourceIds.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr short kMySeat = 0;
constexpr int kCardWidth = 73, kCardHeight = 98;
// The corner index (value above suit) of a face: the part of a card its right neighbour in the
// hand never covers.
constexpr RECT kCorner = {1, 2, 12, 30};

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A card shown on the display: which, and its top left.
struct SShownCard {
    card c;
    POINT at;
};

// The faces of the skin's card sheet (13 values a row, rows by colour), each by the pixels of its
// corner index, the inked ones first so that a search rejects a wrong place at once.
class CCardFaces {
public:
    explicit CCardFaces(HMODULE skin) {
        const HBITMAP sheet = LoadBitmapA(skin, "CARDS_LARGE");
        const CPixels pixels = CPixels::Of(sheet);
        if (sheet != nullptr) DeleteObject(sheet);
        if (pixels.Width() < 13 * kCardWidth || pixels.Height() < 4 * kCardHeight) return;
        for (int colour = 0; colour < 4; ++colour)
            for (int value = 2; value <= 14; ++value) {
                SFace face{card{colour, value}, {}};
                const int left = (value - 2) * kCardWidth, top = colour * kCardHeight;
                for (LONG y = kCorner.top; y < kCorner.bottom; ++y)
                    for (LONG x = kCorner.left; x < kCorner.right; ++x)
                        face.pixels.push_back({POINT{x, y}, pixels.At(left + x, top + y)});
                std::stable_partition(face.pixels.begin(), face.pixels.end(),
                                      [](const SPixel& p) { return p.colour != kWhite; });
                m_faces.push_back(face);
            }
    }
    bool IsLoaded() const { return m_faces.size() == 52; }

    // The faces of the lowest row of cards within the area: my hand, left to right.
    std::vector<SShownCard> FindHand(const CPixelGrid& shot, const RECT& area) const {
        std::vector<SShownCard> found;
        for (const SFace& face : m_faces)
            for (LONG y = area.top; y + kCorner.bottom <= area.bottom; ++y)
                for (LONG x = area.left; x + kCorner.right <= area.right; ++x)
                    if (IsAt(shot, face, x, y)) found.push_back({face.c, POINT{x, y}});
        LONG lowest = -1;
        for (const SShownCard& shown : found) lowest = std::max(lowest, shown.at.y);
        // Raised (selected) cards stand up to the raise height above the row.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const SShownCard& s) { return s.at.y < lowest - 25; }),
                    found.end());
        std::sort(found.begin(), found.end(),
                  [](const SShownCard& a, const SShownCard& b) { return a.at.x < b.at.x; });
        return found;
    }

private:
    struct SPixel {
        POINT at;
        COLORREF colour;
    };
    struct SFace {
        card c;
        std::vector<SPixel> pixels;
    };
    static bool IsAt(const CPixelGrid& shot, const SFace& face, LONG x, LONG y) {
        for (const SPixel& p : face.pixels)
            if (shot.Pixel(x + p.at.x, y + p.at.y) != p.colour) return false;
        return true;
    }
    std::vector<SFace> m_faces;
};

// The seat whose card is the highest of the led colour among a trick's four plays.
short TrickWinner(const std::vector<CPlayRecord>& plays, size_t first) {
    size_t best = first;
    for (size_t i = first + 1; i < first + 4; ++i) {
        const card& c = plays[i].m_cards.front();
        const card& b = plays[best].m_cards.front();
        if (c.m_nColor == plays[first].m_cards.front().m_nColor && c.m_nValue > b.m_nValue)
            best = i;
    }
    return plays[best].m_nSeat;
}

}  // namespace

class ClickedHandSession : public PlayTableSession {
protected:
    CInterfacePtr<IArithmetic> Rules() const {
        CInterfacePtr<IArithmetic> rules;
        m_table->GetControls()->QueryControl(kRulesControlId, rules);
        return rules;
    }
    HWND TableItem(int id) const { return GetDlgItem(TableControlWindow(), id); }
    bool IsClickable(int id) const {
        const HWND item = TableItem(id);
        return item != nullptr && IsWindowVisible(item) && IsWindowEnabled(item);
    }
    void ClickItem(int id) {
        const RECT r = ScreenRectOf(TableItem(id));
        ASSERT_GT(r.right - r.left, 0) << "item " << id << " has no size";
        ASSERT_TRUE(ClickAt(Centre(r)));
    }
    // Whose turn it is, as a person at the table follows it: the seat after the last play, or
    // once the next trick has started (the rules count it) the last trick's winner, and the
    // holder of the two of clubs for the first trick.
    bool IsMyTurn(bool holdClubTwo) const {
        const std::vector<CPlayRecord>& plays = Driver()->GetPlayTable().GetPlayRecords();
        const size_t n = plays.size();
        if (n >= 52) return false;
        if (n % 4 != 0) return (plays.back().m_nSeat + 1) % 4 == kMySeat;
        short trick = 0;
        if (FAILED(Rules()->GetTrickNo(&trick)) || trick != static_cast<short>(n / 4 + 1))
            return false;
        return n == 0 ? holdClubTwo : TrickWinner(plays, n - 4) == kMySeat;
    }
    std::vector<SShownCard> MyHandOnScreen(const CCardFaces& faces, const char* name) {
        const RECT hand = Part(TableOnScreen(), 0.0, 0.6, 1.0, 1.0);
        const CScreenCapture shot = CScreenCapture::TakeWhen(name, [&](const CScreenCapture& s) {
            return faces.FindHand(s, hand).size() == static_cast<size_t>(TableHandCount());
        });
        return faces.FindHand(shot, hand);
    }
    int MyPlays() const {
        int count = 0;
        for (const CPlayRecord& play : Driver()->GetPlayTable().GetPlayRecords())
            count += play.m_nSeat == kMySeat;
        return count;
    }
    // My turn: the first card on the display the rules let me play, clicked, then 出牌 once it
    // lights; done when the server's record of my play has come back.
    void PlayMyTurn(const CCardFaces& faces) {
        const std::vector<SShownCard> hand = MyHandOnScreen(faces, "clicked_hand_my_turn");
        ASSERT_EQ(hand.size(), static_cast<size_t>(TableHandCount()));
        CInterfacePtr<IArithmetic> rules = Rules();
        const SShownCard* chosen = nullptr;
        for (const SShownCard& shown : hand) {
            card c = shown.c;
            short legal = 0, several = 0;
            if (SUCCEEDED(rules->IsChuPai(1, &c, &legal, &several)) && legal != 0) {
                chosen = &shown;
                break;
            }
        }
        ASSERT_NE(chosen, nullptr) << "the rules let me play none of my cards";
        const int before = MyPlays();
        ASSERT_TRUE(ClickAt(POINT{chosen->at.x + 6, chosen->at.y + 70}));
        ASSERT_TRUE(PumpMessagesUntil([&] { return IsClickable(IDC_SEND); }, 10000))
            << "出牌 lights for " << chosen->c.m_nColor << "/" << chosen->c.m_nValue;
        ClickItem(IDC_SEND);
        ASSERT_TRUE(PumpMessagesUntil([&] { return MyPlays() > before; }, 10000))
            << "my play came back";
    }
};

// The size of a PNG file from its header (0 x 0 when it cannot be read).
SIZE PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return SIZE{0, 0};
    auto be32 = [&](int at) {
        return static_cast<LONG>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 |
                                 header[at + 3]);
    };
    return SIZE{be32(16), be32(20)};
}

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\'));
}

// 开始 takes the size of its picture from the image folder beside the program; a button
// without it has no size, and neither a BM_CLICK (the button reports a click only when the
// release lies inside it) nor the mouse can press it. With its size, a BM_CLICK asks for the
// deal as a person's click does.
TEST_F(ClickedHandSession, StartButtonHasItsPictureSizeAndTakesAClick) {
    ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
    ASSERT_TRUE(WaitSeated(1, 15000));
    ShowTable();
    const CPlayTable& play = Driver()->GetPlayTable();
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return play.IsGameStarted() && IsClickable(IDC_START); }, 15000));
    const SIZE picture = PngSize(ProgramFolder() + "\\image\\start.png");
    ASSERT_GT(picture.cx, 0);
    const RECT start = ScreenRectOf(TableItem(IDC_START));
    EXPECT_EQ(start.right - start.left, picture.cx);
    EXPECT_EQ(start.bottom - start.top, picture.cy);
    SendMessageA(TableItem(IDC_START), BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return TableHandCount() == 13; }, 15000))
        << "my deal after 开始";
}

// Every step of mine made with the mouse, the clock at 30 s so that it never plays for me:
// 开始, 提示 and 亮牌 (or nothing when I hold no card to expose), thirteen cards each clicked
// and sent with 出牌. The server sees thirteen plays and no violation (session_e2e checks its
// log); the display mid-hand shows each of my remaining cards by its face.
TEST_F(ClickedHandSession, WholeHandPlayedByClicks) {
    m_app.m_nPlayTime = 30;
    ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
    const CCardFaces faces(m_skin);
    ASSERT_TRUE(faces.IsLoaded());
    ASSERT_TRUE(WaitSeated(1, 15000));
    ShowTable();
    const CPlayTable& play = Driver()->GetPlayTable();

    ASSERT_TRUE(
        PumpMessagesUntil([&] { return play.IsGameStarted() && IsClickable(IDC_START); }, 15000));
    ClickItem(IDC_START);
    ASSERT_TRUE(PumpMessagesUntil([&] { return TableHandCount() == 13; }, 15000))
        << "my deal after 开始";
    const std::vector<SShownCard> dealt = MyHandOnScreen(faces, "clicked_hand_dealt");
    ASSERT_EQ(dealt.size(), 13u);
    const bool holdClubTwo = std::any_of(dealt.begin(), dealt.end(), [](const SShownCard& s) {
        return s.c.m_nColor == 1 && s.c.m_nValue == 2;
    });

    // The expose buttons light when I hold a card to expose (the row's argument "expose": its
    // deal gives me some).
    short exposable = 0;
    Rules()->IsExpose(&exposable);
    if (EnvironmentText("TARVEK_TEST_ARG") == "expose") {
        ASSERT_EQ(exposable, 1);
    }
    if (exposable == 1) {
        ASSERT_TRUE(PumpMessagesUntil([&] { return IsClickable(IDC_PROMPT); }, 10000));
        ClickItem(IDC_PROMPT);
        ASSERT_TRUE(PumpMessagesUntil([&] { return IsClickable(IDC_EXPOSE); }, 3000));
        ClickItem(IDC_EXPOSE);
        ASSERT_TRUE(PumpMessagesUntil([&] { return !IsClickable(IDC_EXPOSE); }, 3000));
    }

    for (int mine = 0; mine < 13; ++mine) {
        SCOPED_TRACE("my play " + std::to_string(mine + 1));
        ASSERT_TRUE(PumpMessagesUntil([&] { return IsMyTurn(holdClubTwo); }, 60000))
            << "plays shown: " << play.GetPlayRecords().size();
        ASSERT_NO_FATAL_FAILURE(PlayMyTurn(faces));
        if (mine == 6) {
            const RECT hand = Part(TableOnScreen(), 0.0, 0.6, 1.0, 1.0);
            const CScreenCapture middle = CScreenCapture::TakeWhen(
                "clicked_hand_middle",
                [&](const CScreenCapture& shot) { return faces.FindHand(shot, hand).size() == 6; });
            ASSERT_TRUE(middle.IsValid()) << middle.Error();
            EXPECT_EQ(faces.FindHand(middle, hand).size(), 6u) << middle.PngPath();
            EXPECT_TRUE(HasWhiteSquare(middle, hand)) << middle.PngPath();
        }
    }
    ASSERT_TRUE(PumpMessagesUntil([&] { return !play.IsInHand(); }, 30000)) << "the hand's score";
    EXPECT_EQ(play.GetPlayRecords().size(), 52u);
    EXPECT_EQ(MyPlays(), 13);
    EXPECT_EQ(play.GetAutoPlayCount(), 0);
    EXPECT_EQ(TableHandCount(), 0);
    EXPECT_EQ(RulesHandCount(), 0);
    EXPECT_EQ(m_app.m_pMe->winnum + m_app.m_pMe->losenum + m_app.m_pMe->equalnum, 1);
    EXPECT_TRUE(m_boxes.empty());
}

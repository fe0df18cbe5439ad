// The review's Wine tests' hosted table control and picture checks.
#include "ReviewTableSupport.h"

#include "TestSupport.h"
#include "WinTesting.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <algorithm>
#include <string>

namespace {

// Hosts the real table control in a plain window and judges what it draws by counting screen
// pixels of one colour. A global environment starts OLE and registers the control's DLL before the
// tests run. Each CHostedReviewTable then builds window, container and control in turn, and offers
// a port that passes calls on to the control's interface. The card bitmaps are painted wholly in
// kFaceColour, so FacePixels and FaceBox can find cards in a capture from Take without knowing
// their rank or suit.
constexpr UINT kTableControlId = 32770;

class COleSession : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        // Wine maps drive Z: to the root directory by default, so a path such as /a/b.dll becomes
        // Z:\a\b.dll.
        std::string path = "Z:" + std::string(SEMBRA_DLL_PATH);
        std::replace(path.begin(), path.end(), '/', '\\');
        ASSERT_EQ(RunRegsvr32(std::wstring(path.begin(), path.end()), false), 0u)
            << "regsvr32 could not register " << path;
    }
    void TearDown() override { OleUninitialize(); }
};
// The variable exists only to make the call during static initialisation, before the tests start;
// googletest owns the session and deletes it.
const auto* const g_environment = testing::AddGlobalTestEnvironment(new COleSession);

// 13 columns by 5 rows of the face size, all of the face colour.
CBitmap MakeFaces() {
    CClientDC screen(nullptr);
    // Made from the screen's DC, because a bitmap compatible with a new memory DC would be
    // monochrome. The size is 949 by 490 pixels.
    CBitmap faces(CreateCompatibleBitmap(screen.Get(), 13 * kFaceWidth, 5 * kFaceHeight));
    CMemoryDC dc(screen.Get());
    CSelectObject keep(dc.Get(), faces.Get());
    CBrush brush(CreateSolidBrush(kFaceColour));
    const RECT all = {0, 0, 13 * kFaceWidth, 5 * kFaceHeight};
    FillRect(dc.Get(), &all, brush.Get());
    return faces;
}

}  // namespace

void CControlReviewTable::StartOneTrick(short loc) { m_table->StartOneTrick(loc); }

void CControlReviewTable::SetRecvCards(short loc, long count, const card* cards, short a, short b,
                                       short c, short d) {
    m_table->SetRecvCards(loc, static_cast<short>(count), const_cast<card*>(cards), a, b, c, d);
}

void CControlReviewTable::DeleteAllFromMyHand() { m_table->DeleteAllFromMyHand(); }

void CControlReviewTable::AddCardsToMyHandWithSort(long count, const card* cards) {
    m_table->AddCardsToMyHandWithSort(static_cast<short>(count), const_cast<card*>(cards));
}

CHostedReviewTable::CHostedReviewTable(const std::vector<CPersonRecord>& players)
    : m_players(players) {
    m_host = CreateHostWindow();
    SetWindowPos(m_host, HWND_TOP, 0, 0, kTableWidth + 40, kTableHeight + 60, SWP_SHOWWINDOW);
    m_controls = std::make_unique<CControlContainer>(m_host);
    m_faces = MakeFaces();
    const std::string folder = MakeTestFolder("review_table_images");
    const auto bitmap = reinterpret_cast<LONG_PTR>(m_faces.Get());
    // The chain stops at the first call that fails, so no later step runs on a half-made table;
    // m_port then stays null and IsReady gives false.
    const bool made =
        m_controls->CreateControl(CLSID_TarvekTable, kTableControlId,
                                  RECT{0, 0, kTableWidth, kTableHeight}) == S_OK &&
        m_controls->QueryControl(kTableControlId, m_table) == S_OK &&
        m_table->SetBkColor(static_cast<long>(kTableColour)) == S_OK &&
        m_table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder.c_str())) == S_OK &&
        m_table->SetCardBitmap(bitmap, bitmap) == S_OK &&
        m_table->SetMyCardBitmap(bitmap, bitmap) == S_OK &&
        // Card spacing 13 and 15, raise 25: the layout is ready from here on.
        m_table->InitPoke(13, 15, 25, 0, static_cast<unsigned long>(kTableColour)) == S_OK;
    EXPECT_TRUE(made) << "the table control could not be set up";
    if (!made) return;
    // Hands over addresses inside the member copy, not the caller's vector, so they stay good as
    // long as m_players isn't resized.
    for (short loc = 0; loc < 4 && loc < static_cast<short>(m_players.size()); ++loc)
        m_table->SetPersonLocation(loc, 0, reinterpret_cast<LONG_PTR>(&m_players[loc]));
    m_table->SetReviewStyle(1);
    m_port = std::make_unique<CControlReviewTable>(m_table.Get());
    PumpPendingMessages();
}

// The port holds a plain pointer from m_table, so it goes first, then the interface, the container
// and the window. m_faces is freed after this body, so the bitmap outlives them.
CHostedReviewTable::~CHostedReviewTable() {
    m_port.reset();
    m_table.Reset();
    m_controls.reset();
    if (m_host) DestroyWindow(m_host);
}

RECT CHostedReviewTable::OnScreen() const {
    return ScreenRectOf(GetDlgItem(m_host, static_cast<int>(kTableControlId)));
}

CScreenCapture CHostedReviewTable::Take(const char* name, int minimumFacePixels) const {
    RedrawWindow(m_host, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const RECT table = OnScreen();
    return CScreenCapture::TakeWhen(name, [&](const CScreenCapture& shot) {
        return FacePixels(shot, table) >= minimumFacePixels;
    });
}

// The box starts inside out, so the first hit sets all four sides. A lone pixel at (5,7) gives
// {5,7,6,8}, with right and bottom exclusive. With no hit the width is negative: -800 for an area
// 800 wide.
RECT FaceBox(const CScreenCapture& shot, const RECT& area) {
    RECT box = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (shot.Pixel(x, y) == kFaceColour) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

int FacePixels(const CScreenCapture& shot, const RECT& area) {
    const int all = (area.right - area.left) * (area.bottom - area.top);
    return all - shot.CountOtherThan(area, kFaceColour);
}

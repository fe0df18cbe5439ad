// The avatar board window: what it draws, its frame timer and its double click.
#include "Avact_Board.h"

#include "AvatarBoardGeometry.h"
#include "BoardLink.h"
#include "DispatchByName.h"
#include "SeatTable.h"
#include "SembraLocation.h"

#include "AnsiText.h"
#include "ControlContainer.h"
#include "GdiPlus.h"

#include <shellapi.h>

namespace {

// Runs a seat's avatar board, a child window showing the board picture, the ready sign and the
// suit icons, with an animated image or a hosted movie player on top. Erasing the background
// triggers the drawing, and the item's kind picks the path. The animation or player is made by the
// first draw that needs it, not when the item is set. After that each frame tick selects the next
// frame and redraws. Item and seat are plain pointers that must stay valid while set; the
// animation, the player's site and the player reference belong to the board.
constexpr char kBoardClass[] = "avactwnd";
constexpr wchar_t kPlayerProgId[] = L"ShockwaveFlash.ShockwaveFlash";
// Indexed by a card's m_nColor, so the order is part of the meaning: 0 diamond, 1 club, 2 heart, 3
// spade.
constexpr const char* kExposeIcons[kColorCount] = {"diamond_a.png", "club_a.png", "heart_a.png",
                                                   "spade_a.png"};

void ShellOpen(HWND owner, const char* file, const char* parameter) {
    ShellExecuteA(owner, "open", file, parameter, nullptr, SW_SHOWNORMAL);
}

// One pointer shared by every board, so replacing it affects them all.
CAvact_Board::ShellOpenFn g_shellOpen = ShellOpen;

RECT ToRect(const HandRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

void CAvact_Board::SetShellOpenForTest(ShellOpenFn open) {
    // Null brings the real shell call back.
    g_shellOpen = open != nullptr ? open : ShellOpen;
}

CAvact_Board::CAvact_Board() = default;

CAvact_Board::~CAvact_Board() {
    m_pAnimation.reset();
    // The player reference goes first, then the site with its controls, and the window that hosts
    // them last.
    if (m_pFlash != nullptr) m_pFlash->Release();
    m_pFlash = nullptr;
    if (m_pFlashSite) m_pFlashSite->DestroyAll();
    m_pFlashSite.reset();
    DestroyWindow();
}

bool CAvact_Board::CreateBoard(HWND parent) {
    m_nBoardId = TakeNextBoardId();
    if (IsWindow()) return true;
    // Without CS_DBLCLKS the window would get no double-click messages and the link could not be
    // opened. The two redraw styles repaint the whole board on a size change, which its stretched
    // picture needs.
    if (!RegisterWindowClass(kBoardClass, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                             LoadCursor(nullptr, IDC_ARROW),
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
        OutputDebugStringA("avactwnd: the window class could not be registered\n");
        return false;
    }
    // The window starts with an empty rectangle and gets its place from MoveToRect. The board id
    // serves as the child window id.
    return Create(parent, RECT{0, 0, 0, 0}, "",
                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                  static_cast<UINT>(m_nBoardId), kBoardClass);
}

void CAvact_Board::MoveToRect(const RECT& r) {
    // A hidden board keeps its old place; IsWindowVisible is also false while a parent is hidden.
    if (!IsWindowVisible(m_hWnd)) return;
    SetWindowPos(m_hWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CAvact_Board::AvatarPlace() const {
    const RECT client = GetClientRect();
    // The leading :: is needed, because the member of the same name hides the geometry function. A
    // client rectangle starts at 0, so right and bottom are its width and height.
    return ToRect(
        ::AvatarPlace(m_nSide, client.right, client.bottom, AvactCoreWidth(), AvactCoreHeight()));
}

void CAvact_Board::Paint(HDC dc) {
    if (m_pItem == nullptr || !IsWindowVisible(m_hWnd)) return;
    // Every kind other than the image kind goes to the movie player.
    if (m_pItem->m_nKind == kAvatarKindImage)
        DrawAnimation(dc);
    else
        CreateFlashAvatar(dc);
}

void CAvact_Board::DrawBackground(HDC dc) {
    if (m_pSeat == nullptr) return;
    const ISeatTable& table = m_pSeat->GetTable();
    const RECT client = GetClientRect();
    if (const CGdiPlusImage* board =
            table.Picture(m_nSide == kBoardSideLeft ? "board_right.png" : "board_left.png"))
        board->Draw(dc, 0, 0, client.right, client.bottom);
    const int32_t markLeft = BoardMarkLeft(m_nSide, AvactCoreWidth());
    if (m_pSeat->GetReadySign() != 0) {
        if (const CGdiPlusImage* hand = table.Picture("hand.png")) {
            const int h = static_cast<int>(hand->GetHeight());
            hand->Draw(dc, markLeft, client.bottom - h, static_cast<int>(hand->GetWidth()), h);
        }
    }
    // The first icon sets the cell size for all four suits, so without it no icons are drawn.
    const CGdiPlusImage* sizing = table.Picture(kExposeIcons[0]);
    if (sizing == nullptr) return;
    const int w = static_cast<int>(sizing->GetWidth());
    const int h = static_cast<int>(sizing->GetHeight());
    const auto& exposed = m_pSeat->GetExposedList();
    for (size_t i = 0; i < exposed.size(); ++i) {
        const int16_t colour = exposed[i].m_nColor;
        // The check guards the array index. A skipped entry still leaves its row empty, because
        // the row comes from i: with icons 16 high, entry 2 is drawn at 32 whatever happened to
        // entry 1.
        if (colour < 0 || colour >= kColorCount) continue;
        if (const CGdiPlusImage* icon = table.Picture(kExposeIcons[colour]))
            icon->Draw(dc, markLeft, static_cast<int>(i) * h, w, h);
    }
}

void CAvact_Board::DrawAnimation(HDC dc) {
    if (!m_pAnimation) {
        m_pAnimation = std::make_unique<CAnimationImage>();
        m_pAnimation->Load(m_pItem->m_szImagePath);
        // Timer id and window must be in place before NextFrame, which selects a frame and may arm
        // the timer at once.
        m_pAnimation->SetTimerId(IDT_AVACTFRAME);
        m_pAnimation->SetTimerWindow(m_hWnd);
        m_pAnimation->NextFrame();
    }
    DrawBackground(dc);
    const RECT place = AvatarPlace();
    const CAvactRect& core = m_pItem->m_rcCore;
    const CAvatarSource source = AvatarSource(core.left, core.top, core.right, core.bottom);
    // Without a core rectangle the whole picture is stretched into the place; with one, only that
    // part of it.
    if (!source.hasCore)
        m_pAnimation->Render(dc, place.left, place.top, place.right, place.bottom);
    else
        m_pAnimation->RenderPart(dc, place, ToRect(source.source));
}

void CAvact_Board::CreateFlashAvatar(HDC dc) {
    // While no player could be made the pointer stays null, so each later paint tries again.
    if (m_pFlash == nullptr) {
        if (!m_pFlashSite) m_pFlashSite = std::make_unique<CControlContainer>(m_hWnd);
        // The player's control id is the board id plus one, for example 8 for board 7; the moves
        // here and in OnSize must compute the same id.
        const UINT id = static_cast<UINT>(m_nBoardId + 1);
        if (SUCCEEDED(m_pFlashSite->CreateControl(kPlayerProgId, id, RECT{0, 0, 0, 0}))) {
            IDispatch* player = nullptr;
            if (SUCCEEDED(m_pFlashSite->QueryControl(id, IID_IDispatch,
                                                     reinterpret_cast<void**>(&player)))) {
                // The reference obtained from the query is kept and released in the destructor.
                m_pFlash = player;
                PutStringByName(m_pFlash, L"Movie", AnsiToWide(m_pItem->m_szImagePath));
                CallByName(m_pFlash, L"Play");
            } else {
                // A control without IDispatch cannot be driven, so it is removed and the id is
                // free for the next attempt.
                m_pFlashSite->DestroyControl(id);
            }
        }
    }
    DrawBackground(dc);
    // The control was created with an empty rectangle, so this move is what gives it a visible
    // place.
    if (m_pFlash != nullptr)
        m_pFlashSite->MoveControl(static_cast<UINT>(m_nBoardId + 1), AvatarPlace());
}

void CAvact_Board::RedrawAnimation() {
    if (!IsWindowVisible(m_hWnd) || m_pSeat == nullptr) return;
    const ISeatTable& table = m_pSeat->GetTable();
    const RECT r = m_pSeat->GetBoardRect();
    // The table's own picture is copied back first, which wipes the previous frame from the
    // board's area before the new one is drawn. Source and target use the same coordinates.
    if (HDC back = table.BackBufferDC()) {
        CClientDC control(table.ControlWindow());
        if (control.Get() != nullptr)
            BitBlt(control.Get(), r.left, r.top, r.right - r.left, r.bottom - r.top, back, r.left,
                   r.top, SRCCOPY);
    }
    // Only an existing animation is redrawn; creating one is left to Paint.
    if (m_pItem == nullptr || !m_pAnimation) return;
    CClientDC own(m_hWnd);
    if (own.Get() != nullptr) DrawAnimation(own.Get());
}

void CAvact_Board::OnTimer(UINT_PTR id) {
    if (id == IDT_AVACTFRAME) {
        if (m_pAnimation) {
            m_pAnimation->NextFrame();
            RedrawAnimation();
        } else {
            // A tick with no animation left would only repeat, so the timer is stopped.
            KillTimer(IDT_AVACTFRAME);
        }
    }
    Default();
}

void CAvact_Board::OnSize(UINT type, int cx, int cy) {
    CWindow::OnSize(type, cx, cy);
    if (m_pFlashSite && m_pFlash != nullptr) {
        const UINT id = static_cast<UINT>(m_nBoardId + 1);
        // The player fills the client area until the next paint moves it to the avatar's place.
        m_pFlashSite->MoveControl(id, RECT{0, 0, cx, cy});
        if (HWND player = m_pFlashSite->ControlWindow(id)) ::InvalidateRect(player, nullptr, TRUE);
    }
}

void CAvact_Board::OnLButtonDblClk(UINT, POINT) {
    // Two outcomes must be kept apart: no parameter means the link was refused and nothing opens,
    // while an empty one starts the browser without an address.
    const auto parameter = BoardLinkParameter(m_pItem != nullptr ? m_pItem->m_szLink : nullptr);
    if (!parameter) {
        OutputDebugStringA("avactwnd: the avatar link is not a web address; not opened\n");
        return;
    }
    g_shellOpen(m_hWnd, "IExplore.exe", parameter->empty() ? nullptr : parameter->c_str());
}

LRESULT CAvact_Board::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    // Nonzero tells Windows the background is done, so the class brush does not paint over the
    // board.
    return 1;
}

// The colour messages have consecutive numbers, 0x0132 to 0x0138, which is why one range test
// covers them.
LRESULT CAvact_Board::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Controls the board holds get no brush of their own colour.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return 0;
    return CWindow::WindowProc(message, wParam, lParam);
}

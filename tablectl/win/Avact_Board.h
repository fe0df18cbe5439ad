// CAvact_Board: the avatar board of a seat: board picture, ready sign, exposed-card icons and
// the avatar (an animated image, or a hosted movie player).
#pragma once

#include "AnimationImage.h"
#include "Avact_Adv_Item.h"
#include "Window.h"

#include <windows.h>

#include <memory>

class CControlContainer;
class CSembraLocation;
struct IDispatch;

// The board's frame timer.
constexpr UINT_PTR IDT_AVACTFRAME = 230;

class CAvact_Board : public CWindow {
public:
    // The shell's open of a program with a parameter; replaced by tests.
    using ShellOpenFn = void (*)(HWND owner, const char* file, const char* parameter);
    static void SetShellOpenForTest(ShellOpenFn open);

    CAvact_Board();
    ~CAvact_Board() override;

    // Takes the next board id and creates the child window of the control's window; false (no
    // board) when the window class or the window cannot be made.
    bool CreateBoard(HWND parent);
    void SetItem(const CAvact_Adv_Item* item) { m_pItem = item; }
    void SetLocation(CSembraLocation* seat) { m_pSeat = seat; }
    void SetSide(int16_t side) { m_nSide = side; }
    const CAvact_Adv_Item* GetItem() const { return m_pItem; }
    int32_t GetBoardId() const { return m_nBoardId; }

    void MoveToRect(const RECT& rect);
    void Paint(HDC dc);
    void DrawBackground(HDC dc);
    void DrawAnimation(HDC dc);
    void CreateFlashAvatar(HDC dc);
    void RedrawAnimation();

    const CAnimationImage* GetAnimation() const { return m_pAnimation.get(); }
    bool HasFlashAvatar() const { return m_pFlash != nullptr; }

protected:
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    RECT AvatarPlace() const;

    const CAvact_Adv_Item* m_pItem = nullptr;
    int16_t m_nSide = 0;
    CSembraLocation* m_pSeat = nullptr;
    std::unique_ptr<CAnimationImage> m_pAnimation;
    std::unique_ptr<CControlContainer> m_pFlashSite;
    IDispatch* m_pFlash = nullptr;  // one reference held
    int32_t m_nBoardId = 0;
};

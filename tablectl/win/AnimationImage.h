// CAnimationImage: a GIF (or any still picture GDI+ reads) and its frames on a window timer.
#pragma once

#include "FrameTimeline.h"

#include <windows.h>

#include <cstdint>

// Used by the avatar boards and the pig table's crying animation. Load reads the frames and
// their delays; NextFrame selects the next frame and arms the timer for its delay, so the owner
// only repaints on the timer and calls NextFrame again.
class CAnimationImage {
public:
    CAnimationImage() = default;
    virtual ~CAnimationImage();
    CAnimationImage(const CAnimationImage&) = delete;
    CAnimationImage& operator=(const CAnimationImage&) = delete;

    // path: zero-terminated, ANSI code page. FALSE, and no image, when GDI+ cannot read it.
    BOOL Load(const char* path);
    BOOL IsAnimated() const { return m_nFrameCount > 1; }
    bool IsLoaded() const { return m_bLoaded; }
    void NextFrame();
    // The selected frame stretched into the rectangle; all four 0: at (0, 0) in its own size.
    BOOL Render(HDC dc, int left, int top, int right, int bottom);
    // The source rectangle of the selected frame, stretched into the destination.
    BOOL RenderPart(HDC dc, const RECT& destination, const RECT& source);
    void GetSize(int* width, int* height) const;
    void SetTimerId(UINT_PTR id) { m_nTimerId = id; }
    void SetTimerWindow(HWND window) { m_hTimerWnd = window; }
    void Unload();
    int32_t FrameCount() const { return m_nFrameCount; }
    // The frame NextFrame selected last (0 before any).
    int32_t SelectedFrame() const { return m_nSelected; }

private:
    class CWindowTimer;

    void ReadFrameDelays();
    void SelectFrame(int32_t frame);

    void* m_image = nullptr;  // GpImage*, owned
    bool m_bLoop = true;
    bool m_bLoaded = false;
    int32_t m_nFrameCount = 1;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nSelected = 0;
    GUID m_frameDimension = {};
    CFrameTimeline m_timeline;
    UINT_PTR m_nTimerId = 0;
    HWND m_hTimerWnd = nullptr;
};

// ISeatTable: what the seats and their avatar boards read from the card table that holds them.
#pragma once

#include <windows.h>

#include <cstdint>

class CGdiPlusImage;

// The card table implements it (a test table in the tests). Every value is read when it is
// needed, never cached by a seat, so the table may change them at any time.
class ISeatTable {
public:
    // The control's window: seats paint into it and arm their timers on it; boards are its
    // children.
    virtual HWND ControlWindow() const = 0;
    // The table's back buffer (the background without seats); null before it is made.
    virtual HDC BackBufferDC() const = 0;
    virtual HFONT TextFont() const = 0;
    // The height of the screen the table was laid out for: 768 or more is the large layout.
    virtual int32_t ScreenHeight() const = 0;
    // Set once the hands are initialised; seats compute card rectangles only after it.
    virtual bool IsLayoutReady() const = 0;
    // The clock count of the local player's turn, and the clock timer's period.
    virtual int16_t ClockFullCount() const = 0;
    virtual UINT ClockPeriodMs() const = 0;
    // Draws the clock of the seat with that index in its clock rectangle.
    virtual void DrawClock(int16_t seat) = 0;
    // Tops of the expose row and of the send button, in client coordinates.
    virtual int32_t ExposeRowTop() const = 0;
    virtual int32_t SendButtonTop() const = 0;
    // A picture of the table's image folder by file name ("clock.png", "board_left.png",
    // "hand.png", "diamond_a.png", ...); null when it is missing.
    virtual const CGdiPlusImage* Picture(const char* fileName) const = 0;

protected:
    ~ISeatTable() = default;
};

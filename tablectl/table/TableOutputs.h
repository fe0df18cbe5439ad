// What the card table model asks of its window side: the timers it arms on the control window
// and the painting, buttons and seat operations it triggers. The Win32 table implements both;
// the tests record them.
#pragma once

#include "Card.h"

#include <cstdint>
#include <vector>

class ITableTimers {
public:
    virtual void SetTimer(unsigned id, unsigned periodMs) = 0;  // arms or re-arms
    virtual void KillTimer(unsigned id) = 0;

protected:
    ~ITableTimers() = default;
};

// Buttons named in DisableButtons.
enum : unsigned {
    kButtonSend = 1,    // 出牌
    kButtonExpose = 2,  // 亮牌
    kButtonPass = 4,    // 不亮
};

class ITableView {
public:
    // Clocks: DrawClock shows count in the seat's clock (nothing for a negative count);
    // EraseClock puts the background back over it and leaves the seat's cards.
    virtual void DrawClock(int16_t seat, int16_t count) = 0;
    virtual void EraseClock(int16_t seat) = 0;
    virtual void PlayPing() = 0;  // the warning sound, when the sound switch is on

    // Buttons, repainted at once.
    virtual void SetSendButton(bool enabled) = 0;
    virtual void DisableButtons(unsigned buttons) = 0;
    virtual void ShowExposeButtons() = 0;
    virtual void HideExposeButtons() = 0;

    // The hand: takes the selected cards and sends them to the control window as a send
    // request (the host answers with EnableSend inside the call); false when none were taken.
    virtual bool RequestSendOfSelection() = 0;
    // The local player's play shown: its cards leave the hand, the selection is cleared and the
    // hand repainted.
    virtual void TakePlayFromHand(const std::vector<card>& cards) = 0;

    // Seats: a row shows exactly these cards (cleared and repainted, then filled).
    virtual void ShowRow(int16_t seat, const std::vector<card>& cards) = 0;
    // RedrawCards(mode) of a seat.
    virtual void RedrawSeatCards(int16_t seat, int mode) = 0;
    // Every seat but except whose card row overlaps the local seat's previous one repaints.
    virtual void RepaintRowsOverLocalSeat(int16_t except) = 0;
    virtual void ClearReadySigns() = 0;  // the exposed lists stay

    // Timer outcomes.
    virtual void RotateAvatar(int16_t seat) = 0;
    virtual void HideSeatAction(int16_t seat) = 0;
    virtual void HideCentreAction() = 0;
    virtual void AdvancePigCry() = 0;

protected:
    ~ITableView() = default;
};

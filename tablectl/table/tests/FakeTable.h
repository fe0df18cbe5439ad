// Test doubles of the card table model's window side: timers on a fake clock, and a view that
// records what it is told, with a host answering send requests.
#pragma once

#include "PigTableModel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Window timers on a fake clock: periodic until killed, fired in time order (ties by id).
class CFakeTimers : public ITableTimers {
public:
    void SetTimer(unsigned id, unsigned periodMs) override;
    void KillTimer(unsigned id) override;
    bool IsArmed(unsigned id) const { return m_armed.count(id) != 0; }
    unsigned PeriodOf(unsigned id) const;
    long Now() const { return m_now; }
    // Advances the clock by ms, handing each expiry to the model; returns what it fired, with
    // the time of each event.
    struct SFired {
        long at;
        ETableEvent event;
    };
    std::vector<SFired> Advance(CPigTableModel& model, long ms);

private:
    struct STimer {
        unsigned period;
        long due;
    };
    std::map<unsigned, STimer> m_armed;
    long m_now = 0;
};

class CRecordingView : public ITableView {
public:
    void DrawClock(int16_t seat, int16_t count) override;
    void EraseClock(int16_t seat) override;
    void PlayPing() override;
    void SetSendButton(bool enabled) override;
    void DisableButtons(unsigned buttons) override;
    void ShowExposeButtons() override { m_log.push_back("show expose"); }
    void HideExposeButtons() override { m_log.push_back("hide expose"); }
    bool RequestSendOfSelection() override;
    void TakePlayFromHand(const std::vector<card>& cards) override;
    void ShowRow(int16_t seat, const std::vector<card>& cards) override;
    void RedrawSeatCards(int16_t, int) override {}
    void RepaintRowsOverLocalSeat(int16_t) override {}
    void ClearReadySigns() override { m_log.push_back("ready signs cleared"); }
    void RotateAvatar(int16_t seat) override;
    void HideSeatAction(int16_t seat) override;
    void HideCentreAction() override { m_log.push_back("hide centre action"); }
    void AdvancePigCry() override { m_log.push_back("pig cry"); }

    std::vector<std::string> TakeLog();
    std::vector<std::string> m_log;
    std::map<int, std::vector<card>> m_rows;  // what each seat's row shows
    std::vector<int16_t> m_clockShown;        // local clock counts, in order
    int m_nPings = 0;
    bool m_bSendEnabled = false;
    int m_nSelected = 0;                   // cards selected in the hand
    std::function<void(int)> m_onRequest;  // the host's answer to a send request
    int m_nRequests = 0;
};

// A model over both doubles, four seats, player mode.
struct STable {
    CRecordingView view;
    CFakeTimers timers;
    CPigTableModel model{view, timers};
    STable() { model.SetSeatCount(4); }
};

std::vector<card> Cards(std::initializer_list<card> cards);

// The leave dialog's rules: what each of its two leave buttons does for the table's state, and
// the one path that carries the decision out (the inner question included).
#pragma once

enum class ELeaveButton {
    kForceExit,    // "强制退出"
    kRequestExit,  // "请求退出"
};

// The table's state as the leave dialog reads it when a button is pressed.
struct CLeaveState {
    bool m_bReviewMode = false;
    bool m_bCountedPlayer = false;  // the table's g_bPlayer, as Leave reads it
    bool m_bGameStarted = false;
    bool m_bInHand = false;
};

enum class ELeaveStep {
    kClose,            // review mode: nothing to tell the server
    kLeave,            // a watcher, or a player between hands: Leave (0)
    kQuitBeforeStart,  // before the first hand
    kAskForceExit,     // a player in a hand: "你想招惹众怒吗？", then Leave (1)
    kAskExitRequest,   // a player in a hand: "你想当逃兵吗？", then SendExitRequest
};

ELeaveStep DecideLeave(const CLeaveState& state, ELeaveButton button);

// What carrying out a step needs: the table driver's operations, the inner question and the
// main window.
class ILeaveActions {
public:
    virtual void Leave(bool force) = 0;
    virtual void QuitBeforeStart() = 0;
    virtual void SendExitRequest() = 0;
    virtual void SetLeaving() = 0;
    // The modal question with the table's dialog colours; true only for its OK (Cancel and the
    // time-out give false).
    virtual bool Ask(const char* text, int milliseconds) = 0;
    // Posted, so the close comes after the dialog has ended.
    virtual void PostCloseMainWindow() = 0;

protected:
    ~ILeaveActions() = default;
};

// The leave and settings dialogs' own leave state and driver reach, read when a button is pressed
// (a nested loop may have changed them since the dialog opened).
class ILeaveTable : public ILeaveActions {
public:
    virtual CLeaveState GetLeaveState() = 0;
    // The request button is enabled only while another request may go.
    virtual bool CanRequestExit() = 0;

protected:
    ~ILeaveTable() = default;
};

// The close box that the dialogs' background draws: 30 x 30 pixels, 10 from the top and 10 from
// the right edge of the client area (clientWidth wide). A press there cancels the dialog.
bool IsInCloseBox(int clientWidth, int x, int y);

// Carries the button's step out; returns the close flag (the caller closes the main window at
// once when it is set; WM_CLOSE has been posted as well).
bool RunLeaveButton(const CLeaveState& state, ELeaveButton button, ILeaveActions& actions);

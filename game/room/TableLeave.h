// CTableLeave: the table driver's leaving operations: leaving before the start or during the
// game, exit requests and their answers, and what the others see when somebody leaves, drops off
// line or my login is refused. Portable: it works through the session and a small host port.
#pragma once

#include <cstdint>
#include <string>

class COrvSessionDriver;
struct CPersonRecord;

// One exit question or refusal notice for the table window to show (CExitTimerDialog).
struct CExitQuestion {
    uint32_t m_nRequesterId = 0;
    bool m_bNoticeOnly = false;  // the refusal notice: informs and answers nothing
    int m_nTimeOutMs = 0;
    std::string m_sText;
};

// What the table driver gives the leaving operations besides the session.
class ITableLeaveHost {
public:
    // g_bPlayer: I am a counted player (kept current by 3002).
    virtual bool IsCountedPlayer() = 0;
    // The deal flag of StartDeal: off-line notices are held back while it is set.
    virtual bool IsDealing() = 0;
    // Shows the question modeless over the table window; it becomes the one exit question.
    virtual void OpenExitQuestion(const CExitQuestion& question) = 0;
    // Closes and deletes the exit question, if one is open; it answers nothing.
    virtual void CloseExitQuestion() = 0;

protected:
    ~ITableLeaveHost() = default;
};

// The table window's side of the exit question: at most one open at a time.
class IExitQuestions {
public:
    // Closes the open question (answering nothing) and shows this one.
    virtual void OpenExitQuestion(const CExitQuestion& question) = 0;
    virtual void CloseExitQuestion() = 0;

protected:
    ~IExitQuestions() = default;
};

class CTableLeave {
public:
    // Both outlive this object; the session may be replaced (SetSession) or absent, and then the
    // operations that need it do nothing.
    CTableLeave(ITableLeaveHost& host, COrvSessionDriver* session);
    CTableLeave(const CTableLeave&) = delete;
    CTableLeave& operator=(const CTableLeave&) = delete;

    void SetSession(COrvSessionDriver* session) { m_pSession = session; }

    // The leave dialog before the first hand: a counted player sends 3005 (fixed-signed, the
    // keep-alive not restarted); a watcher sends nothing.
    void QuitBeforeStart();
    // The leave dialog during the game: 3026 (force 1 or 0) for a counted player, 3027 for a
    // watcher, after restarting the keep-alive. The connection and the window stay.
    void Leave(bool force);
    // The request button: a watcher leaves; a player asks at most twice per hand, 45 s apart
    // (3031 and TIMER_EXITREQUEST).
    void SendExitRequest();
    bool CanRequestExit() const;
    // Every hand start: two requests again.
    void OnHandStart() { m_nExitRequests = 0; }
    short GetExitRequestCount() const { return m_nExitRequests; }

    // 3031 from the server: somebody else asks to leave (my own request echoed is ignored).
    void OnExitRequest(uint32_t personId);
    // Replaces any open question with one about that person (refused: the refusal notice).
    void ShowExitRequest(uint32_t personId, bool refused);
    // The exit question's answer: 3032 for a requester still at the table (refuse 0 agrees).
    // Returns false when nothing was sent.
    bool AnswerExitRequest(uint32_t requesterId, bool refuse);

    // 3026: a seated player's leaving (or an unknown one) ends the table; anybody else leaves
    // the lists with a green line; my own closes my window.
    void OnPersonLeft(uint32_t personId, short reason);
    // 3016: a red line and the off-line sound, unless a deal is running. Unknown ids: nothing.
    void OnPersonOffline(uint32_t personId);
    // 3004: leaving, and the table message whose OK closes the main window.
    void OnLoginRefused();

private:
    // Leaving for good: no more timers served, the socket closed, the table message shown.
    void EndTable(const std::string& text, bool killWatchdogs);
    // My own record with a joint seat, or null (with a debug line) when the lobby gave none.
    const CPersonRecord* GetMeForSending(const char* what) const;
    short GetMyJointSeat(const CPersonRecord& me) const;

    ITableLeaveHost& m_host;
    COrvSessionDriver* m_pSession;
    short m_nExitRequests = 0;  // sent in this hand
};

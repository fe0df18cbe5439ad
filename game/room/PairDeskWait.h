// CPairDeskWait: a double table's wait for its partner desk between hands, and the deal flag of
// the table control's deal. Nothing in the program calls them yet; they are kept for the double
// table's server.
#pragma once

class IPairDeskHost {
public:
    // The score board's play state line (ShowPlayState).
    virtual void ShowPlayState(int state) = 0;
    // Closes the pending notice and shows this one, modeless over the table window.
    virtual void ShowWaitingNotice(const char* text, int milliseconds) = 0;
    // The table control's StartDeal.
    virtual void StartTableDeal() = 0;

protected:
    ~IPairDeskHost() = default;
};

class CPairDeskWait {
public:
    explicit CPairDeskWait(IPairDeskHost& host) : m_host(host) {}
    CPairDeskWait(const CPairDeskWait&) = delete;
    CPairDeskWait& operator=(const CPairDeskWait&) = delete;

    // myDesk: my desk at the lobby. Flag 0: the second desk waits for the first; 1: the first
    // waits for the second; any other: both play, nobody waits.
    void WaitOtherTables(int flag, short myDesk);
    // Flag 0: the table control deals and the deal flag is set; any other clears it.
    void StartDeal(int flag);
    bool IsDealing() const { return m_bDealing != 0; }

private:
    IPairDeskHost& m_host;
    int m_bDealing = 0;
};

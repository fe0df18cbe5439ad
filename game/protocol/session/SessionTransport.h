// What the session engine drives on the Windows side: the socket control, the table window's
// timers and the table's notice dialogs. The table window implements them over the real
// controls; the native tests implement them as fakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The socket control's methods, called by the session (and by the chat pane and the dialogs that
// send). Its events go the other way: Connected to COrvSessionDriver::OnSockConnect, DataArrived
// to COrvSessionDriver::OnReceiveData, both on the user-interface thread.
class IOrvSock {
public:
    // Closes any open connection; safe when none is open.
    virtual void Close() = 0;
    // Starts a connection; its outcome arrives as Connected.
    virtual bool Connect(const std::string& host, long port) = 0;
    // Sends (or copies for sending) count bytes before it returns.
    virtual void Send(const uint8_t* data, size_t count) = 0;
    virtual void SetProxy(short kind, const std::string& host, long port) = 0;
    // The password is passed on only; implementations never log or show it.
    virtual void SetProxyAuth(short kind, const std::string& host, long port,
                              const std::string& user, const std::string& password) = 0;
    // The next DataArrived delivers exactly count bytes; a repeated request for the same count
    // changes nothing.
    virtual void RequestRead(long count) = 0;
    virtual void SetOption(long value) = 0;

protected:
    ~IOrvSock() = default;
};

// Window timers of the table window. Setting a timer that runs restarts it with the new period.
// Each expiry comes back as COrvSessionDriver::OnTableTimer (id).
class ITableTimers {
public:
    virtual void SetTimer(unsigned id, unsigned period) = 0;
    virtual void KillTimer(unsigned id) = 0;

protected:
    ~ITableTimers() = default;
};

// How a modal message dialog is dressed: plain, or with the table's dialog colours and image
// folder.
enum class ENoticeLook {
    kPlain,
    kTableColours,
};

// The table's notice dialogs (CTimerDialog and CMessageDialog). Modal calls return when the dialog
// has closed; their nested message loops may deliver socket events and timers to the session.
class ITableNotices {
public:
    // A modal CTimerDialog notice without buttons, with the table's dialog colours and image
    // folder.
    virtual void ShowTimedNotice(const char* text, int milliseconds) = 0;
    // A modal CMessageDialog. closeMainOnOk: pressing OK also closes the main window.
    virtual void ShowModalMessage(const char* text, ENoticeLook look, bool closeMainOnOk) = 0;
    // The table's own modeless message dialog (created once), whose OK closes the main window.
    virtual void ShowTableMessage(const char* text) = 0;
    // Closes and deletes the table's pending notice (connecting, waiting), if there is one.
    virtual void ClosePendingNotice() = 0;
    // Diagnostics for the debugger output: dropped frames and bodies. Never carries a secret.
    virtual void WriteDebugOutput(const char* text) = 0;

protected:
    ~ITableNotices() = default;
};

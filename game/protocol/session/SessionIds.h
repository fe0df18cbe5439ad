// Timer ids and periods of the table session (window timers of the table window) and its limits.
#pragma once

// Timer ids on the table window. The table window keeps 230 for itself and hands every other
// expiry to the session (COrvSessionDriver::OnTableTimer).
enum : unsigned {
    TIMER_KEEPALIVE = 201,
    TIMER_STARTWAIT = 203,
    TIMER_LOGIN = 204,
    TIMER_RECEIVE = 205,
    TIMER_CLOSE = 207,
    TIMER_REVIEWSTEP = 210,
    TIMER_EXITREQUEST = 212,
};

// Periods in milliseconds.
constexpr unsigned kKeepAlivePeriod = 30000;
constexpr unsigned kStartWaitPeriod = 45000;
// The login watchdog is the server's own value (a little over 16 hours): in practice the receive
// watchdog, armed when a connect starts, is what notices a server that never answers.
constexpr unsigned kLoginPeriod = 57606648;
constexpr unsigned kReceivePeriod = 45000;
constexpr unsigned kClosePeriod = 3000;
constexpr unsigned kExitRequestPeriod = 45000;

// Reconnection attempts without a successful connect in between before the game ends.
constexpr int kMaxReconnectAttempts = 3;

// The socket option set after every successful connect, and the header read size.
constexpr long kSocketOptionValue = 60000;

// Durations of the session's timed notices.
constexpr int kConnectFailedNoticeMs = 2000;
constexpr int kRefusalNoticeMs = 4000;

// Chat line colours (Windows colour values, 0x00BBGGRR).
constexpr unsigned kChatColourDefault = 0x000000;
constexpr unsigned kChatColourWatcherLeft = 0x008000;
constexpr unsigned kChatColourReferee = 0x000080;

// The process-wide protocol state (one table per process): outgoing sequence and session value.
#pragma once

#include <cstdint>

// Outgoing sequence counter: the last number used. Set by NextMessageSeq and message 3010.
extern uint32_t g_nSendSeq;
// Session value mixed into session-signed digests; 0 until the first 3010.
extern uint32_t g_nSessionValue;

// Adds one to g_nSendSeq and returns the new value: the first frame after start carries 1.
// The counter wraps at 2^32 like the server's.
uint32_t NextMessageSeq();

// The three values of the server's session message 3010.
struct CSessionInfo {
    uint32_t m_nSessionValue = 0;
    uint32_t m_nSendSeqBase = 0;  // the next frame sent carries base + 1
    uint32_t m_nLastRecvSeq = 0;  // last incoming sequence number the server counts as received
};

// Stores the session values: g_nSessionValue, g_nSendSeq and the table driver's last received
// sequence number (the driver owns that member and passes it in).
void SetSessionInfo(const CSessionInfo& info, uint32_t& lastRecvSeq);

// Back to the state of a fresh process (the table driver's construction; tests).
void ResetProtocolState();

// Process-wide protocol state; all of it runs on the user-interface thread, without locks.
#include "ProtocolState.h"

uint32_t g_nSendSeq = 0;
uint32_t g_nSessionValue = 0;

uint32_t NextMessageSeq() { return ++g_nSendSeq; }

void SetSessionInfo(const CSessionInfo& info, uint32_t& lastRecvSeq) {
    g_nSessionValue = info.m_nSessionValue;
    g_nSendSeq = info.m_nSendSeqBase;
    lastRecvSeq = info.m_nLastRecvSeq;
}

void ResetProtocolState() {
    g_nSendSeq = 0;
    g_nSessionValue = 0;
}

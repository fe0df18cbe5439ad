// CServerAddress: wiping the password, and the lobby's proxy kinds to the socket control's calls.
#include "ServerAddress.h"

namespace {
void Wipe(std::string& secret) {
    volatile char* p = secret.empty() ? nullptr : &secret[0];
    for (size_t i = 0; i < secret.size(); ++i) p[i] = '\0';
    secret.clear();
}
}  // namespace

CServerAddress::~CServerAddress() { Wipe(m_sProxyPassword); }

CProxyCall SelectProxyCall(int16_t lobbyKind, bool needsPassword) {
    CProxyCall call;
    if (lobbyKind == 0) {
        call.m_nKindCode = 1;
    } else if (lobbyKind == 1) {
        call.m_bWithAuth = true;
        call.m_bCredentials = needsPassword;
        call.m_nKindCode = needsPassword ? 3 : 2;
    } else {
        call.m_bWithAuth = needsPassword;
        call.m_bCredentials = needsPassword;
        call.m_nKindCode = 4;
    }
    return call;
}

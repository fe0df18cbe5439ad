// CServerAddress: the lobby's proxy kinds to the socket control's calls.
#include "ServerAddress.h"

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

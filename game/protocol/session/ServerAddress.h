// CServerAddress: the game server and the lobby's proxy settings, and the proxy call they select.
#pragma once

#include <cstdint>
#include <string>

#include "SecretString.h"

// Kept by the application object, filled from the lobby. The proxy password is held in memory
// only, handed to the socket control, and never written, logged or shown; every copy of it wipes
// itself (CSecretString).
struct CServerAddress {
    std::string m_sHost;
    int32_t m_nPort = 0;
    std::string m_sProxyHost;
    int32_t m_nProxyPort = 0;
    int32_t m_bUseProxy = 0;
    int16_t m_nProxyKind = 0;  // the lobby's kind: 0, 1 or other
    int32_t m_bProxyNeedsPassword = 0;
    std::string m_sProxyUser;
    CSecretString m_sProxyPassword;
};

// Which socket-control call gives it the proxy, and with which kind code.
struct CProxyCall {
    bool m_bWithAuth = false;     // SetProxyAuth rather than SetProxy
    bool m_bCredentials = false;  // SetProxyAuth with the user and password (else both empty)
    int16_t m_nKindCode = 0;      // 1 to 4
};

// The lobby's proxy kind and password flag to the socket control's call:
// kind 0: SetProxy 1; kind 1: SetProxyAuth 2 without, 3 with credentials; other: SetProxy 4
// without, SetProxyAuth 4 with credentials.
CProxyCall SelectProxyCall(int16_t lobbyKind, bool needsPassword);

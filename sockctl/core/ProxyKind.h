// The proxy kinds of the socket control and the kind codes its callers pass to SetProxy and
// SetProxyAuth (the session's connect step chooses them from the lobby's proxy settings).
#pragma once

enum class EProxyKind {
    kNone,         // direct connection
    kSocks4,       // SOCKS4, with SOCKS4a for host names; the user name, if any, is the user id
    kSocks5,       // SOCKS5: no authentication, or user name and password when a user is given
    kHttpConnect,  // HTTP CONNECT, with Basic proxy authentication when a user is given
};

// Kind codes as they are passed.
const short kProxyCodeSocks4 = 1;          // lobby proxy kind 0
const short kProxyCodeSocks5 = 2;          // lobby proxy kind 1 without password
const short kProxyCodeSocks5Password = 3;  // lobby proxy kind 1 with password
const short kProxyCodeHttpConnect = 4;     // any other lobby proxy kind, with or without password

// The kind a code stands for; kNone for a code that names no kind (such a proxy cannot be used,
// and connecting through it fails).
inline EProxyKind ProxyKindFromCode(short code) {
    switch (code) {
        case kProxyCodeSocks4:
            return EProxyKind::kSocks4;
        case kProxyCodeSocks5:
        case kProxyCodeSocks5Password:
            return EProxyKind::kSocks5;
        case kProxyCodeHttpConnect:
            return EProxyKind::kHttpConnect;
        default:
            return EProxyKind::kNone;
    }
}

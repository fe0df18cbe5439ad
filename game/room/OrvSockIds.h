// The socket control OrvSock as its callers know it: class id, dispatch interface id, the dispatch
// ids of its methods and events. It is called by dispatch id only, never through its type library.
#pragma once

#include <windows.h>

inline const CLSID kClsidOrvSock = {
    0x27A5EEE4, 0x7504, 0x4876, {0xBC, 0xB8, 0x11, 0xB5, 0x2C, 0xC6, 0xF0, 0xEE}};
inline const IID kIidOrvSockDispatch = {
    0x4172CC4E, 0xE019, 0x446C, {0x92, 0xE6, 0x63, 0x69, 0xB5, 0xB2, 0xC2, 0x8A}};

// The window text of the control's site, as the game manager creates it.
constexpr const char* kSocketWindowText = "OrvSock";

// Methods.
enum : DISPID {
    kDispidSockClose = 2,
    kDispidSockConnect = 3,
    kDispidSockSend = 5,
    kDispidSockSetProxy = 7,
    kDispidSockSetProxyAuth = 8,
    kDispidSockRequestRead = 9,
    kDispidSockSetOption = 10,
};

// Events.
enum : DISPID {
    kDispidSockConnected = 1,
    kDispidSockDataArrived = 2,
};

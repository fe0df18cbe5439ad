// Private window messages and the timer of the socket control's message window.
#pragma once

#include <windows.h>

const UINT WM_ORVSOCK_SELECT = WM_APP + 1;    // Winsock notice (WSAAsyncSelect) of the socket
const UINT WM_ORVSOCK_RESOLVED = WM_APP + 2;  // the host-name lookup has finished
const UINT WM_ORVSOCK_DELIVER = WM_APP + 3;   // a read request can be served
const UINT WM_ORVSOCK_FAILED = WM_APP + 4;    // a connect failed before it reached the network

const UINT_PTR kConnectTimerId = 1;  // the connect (lookup, TCP, proxy) ran out of time

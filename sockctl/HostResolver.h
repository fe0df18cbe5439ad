// Looks up a host name on a worker thread, so that connecting never blocks the user-interface
// thread; the result is announced by a message to the requesting window.
#pragma once

#include <windows.h>

#include <cstdint>

#include <atomic>
#include <memory>
#include <string>

// One lookup, shared by the worker thread and the requester: either may drop it first.
struct CHostLookup {
    std::string host;
    HWND window = nullptr;
    uint32_t address = 0;  // the first IPv4 address in network order, valid when succeeded
    std::atomic<bool> finished{false};
    bool succeeded = false;
};

// Starts the lookup of lookup->host; WM_ORVSOCK_RESOLVED is posted to lookup->window when it has
// finished. False when no thread could be started. The thread keeps this module loaded until
// it has ended.
bool StartHostLookup(const std::shared_ptr<CHostLookup>& lookup);

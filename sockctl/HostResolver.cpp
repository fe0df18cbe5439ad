// The lookup thread: getaddrinfo for IPv4, then a message to the window that asked.
#include <winsock2.h>  // before any header that brings in windows.h

#include "HostResolver.h"

#include "SocketMessages.h"

#include "Handles.h"

#include <ws2tcpip.h>

#include <cstring>

namespace {

DWORD WINAPI LookupThread(void* parameter) {
    std::unique_ptr<std::shared_ptr<CHostLookup>> held(
        static_cast<std::shared_ptr<CHostLookup>*>(parameter));
    CHostLookup& lookup = **held;
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(lookup.host.c_str(), nullptr, &hints, &found) == 0 && found &&
        found->ai_addrlen >= sizeof(sockaddr_in)) {
        lookup.address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
        lookup.succeeded = true;
    }
    if (found) freeaddrinfo(found);
    lookup.finished.store(true);
    // A window that is gone takes no message; the lookup is freed with the last holder.
    PostMessageW(lookup.window, WM_ORVSOCK_RESOLVED, 0, 0);
    return 0;
}

// Ends the thread and releases its reference to this module in one step, so that the module
// may unload as soon as the thread is done.
DWORD WINAPI LookupThreadEntry(void* parameter) {
    LookupThread(parameter);
    HMODULE self = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&LookupThreadEntry), &self);
    FreeLibraryAndExitThread(self, 0);
}

}  // namespace

bool StartHostLookup(const std::shared_ptr<CHostLookup>& lookup) {
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&LookupThreadEntry), &self))
        return false;
    CLibrary threadsReference(self);  // freed here unless the thread starts and takes it over
    auto* parameter = new std::shared_ptr<CHostLookup>(lookup);
    const CKernelHandle thread(CreateThread(nullptr, 0, &LookupThreadEntry, parameter, 0, nullptr));
    if (!thread) {
        delete parameter;
        return false;
    }
    threadsReference.Release();  // the thread frees it as it ends
    return true;
}

// Shared set-up of the socket control's tests: OLE and Winsock on the test thread, OrvSock.dll
// registered, and a host that creates the control as the game's table window does and calls it
// by dispatch id.
#pragma once

#include "ControlContainer.h"
#include "InterfacePtr.h"
#include "LoopbackServer.h"
#include "OrvSock.h"
#include "TestSupport.h"
#include "Variant.h"
#include "WinTesting.h"

#include <functional>
#include <string>
#include <vector>

// OrvSock.dll beside the test program.
std::wstring ControlPath();
// Runs regsvr32 (/s, with /u when unregistering) on OrvSock.dll; gives its exit code.
DWORD RunRegsvr32(bool unregister);

// The control id the game gives the socket control in its table window.
const UINT kSocketControlId = 20481;

// A hidden host window with the socket control, its events recorded and optionally handled.
class CSocketHost {
public:
    CSocketHost();
    ~CSocketHost();
    CSocketHost(const CSocketHost&) = delete;
    CSocketHost& operator=(const CSocketHost&) = delete;

    bool IsReady() const { return static_cast<bool>(m_socket); }
    CControlContainer& Controls() { return *m_controls; }

    // The methods, invoked by dispatch id with the argument types a caller passes.
    bool Connect(const std::string& host, long port);
    void Close();
    short Send(const Bytes& bytes);
    bool RequestRead(long count);
    void SetProxy(short kind, const std::string& host, long port);
    void SetProxyAuth(short kind, const std::string& host, long port, const std::string& user,
                      const std::string& password);
    void SetOption(long value);
    // Releases the control and takes it out of the window (the table closing).
    void DestroyControl();
    // The status of the last invocation.
    HRESULT LastResult() const { return m_lastResult; }

    // Events as they arrived.
    std::vector<short> connected;
    std::vector<Bytes> deliveries;
    std::vector<DWORD> eventThreads;
    int nesting = 0;     // DataArrived handlers running now
    int maxNesting = 0;  // the most ever running at once
    // Run inside the event after it has been recorded.
    std::function<void(short)> onConnected;
    std::function<void(const Bytes&)> onData;

    // Pumps messages until the nth Connected / DataArrived has arrived.
    bool WaitConnected(size_t count = 1, DWORD timeoutMs = 5000);
    bool WaitDeliveries(size_t count, DWORD timeoutMs = 5000);
    // Pumps messages for a while (to show that nothing more arrives).
    void PumpFor(DWORD milliseconds);

private:
    HRESULT Invoke(DISPID id, std::initializer_list<CVariant> args, VARIANT* result);

    HWND m_window = nullptr;
    CControlContainer* m_controls = nullptr;
    CInterfacePtr<IDispatch> m_socket;
    HRESULT m_lastResult = S_OK;
};

// OLE, Winsock and OrvSock.dll registered for the whole test program; the test host.
#include <winsock2.h>  // before any header that brings in windows.h

#include "OrvSockTestSupport.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Prepares the process for the tests and supplies the host through which they drive the control.
// The environment starts Winsock and OLE and registers the DLL before the first test runs.
// CSocketHost then creates the control in a hidden window, sends each call through Invoke and
// records events in its public lists. Those events are seen only while messages are pumped, so a
// test calls a method and then one of the waiting functions.
class CRegisteredControl : public testing::Environment {
public:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        ASSERT_EQ(RunRegsvr32(false), 0u) << "regsvr32 could not register OrvSock.dll";
    }
    void TearDown() override {
        OleUninitialize();
        WSACleanup();
    }
};

// Runs before main, so the environment is known when the tests start; GoogleTest owns the object
// and deletes it.
const auto* const g_environment = testing::AddGlobalTestEnvironment(new CRegisteredControl);

// The tests' host names, users and passwords are ASCII.
CVariant Text(const std::string& text) {
    return CVariant::Text(std::wstring(text.begin(), text.end()));
}

}  // namespace

std::wstring ControlPath() { return TestProgramFolder() + L"OrvSock.dll"; }

DWORD RunRegsvr32(bool unregister) { return RunRegsvr32(ControlPath(), unregister); }

// A failure on the way leaves m_socket empty, which IsReady reports, so a test checks that before
// it goes on.
CSocketHost::CSocketHost() {
    m_window = CreateHostWindow();
    if (!m_window) return;
    m_controls = new CControlContainer(m_window);
    CEventRouter& events = m_controls->Events();
    // The handlers are in place before the control exists, so no event can come too early to be
    // recorded.
    events.On(kSocketControlId, DISPID_ORVSOCK_CONNECTED, [this](const CEventArgs& args) {
        eventThreads.push_back(GetCurrentThreadId());
        connected.push_back(args.Short(0, -1));
        if (onConnected) onConnected(args.Short(0, -1));
    });
    events.On(kSocketControlId, DISPID_ORVSOCK_DATAARRIVED, [this](const CEventArgs& args) {
        eventThreads.push_back(GetCurrentThreadId());
        ++nesting;
        // Stays at 1 as long as no DataArrived comes while another is being handled.
        maxNesting = std::max(maxNesting, nesting);
        const auto* data = reinterpret_cast<const uint8_t*>(args.Pointer(0));
        const long length = args.Long(1);
        // Copies the bytes, so the record does not depend on the control's buffer after the event.
        deliveries.emplace_back(data, data + length);
        if (onData) onData(deliveries.back());
        --nesting;
    });
    // The socket control is hidden: an empty rectangle in the table window.
    if (FAILED(m_controls->CreateControl(CLSID_OrvSock, kSocketControlId, RECT{}))) return;
    m_controls->QueryControl(kSocketControlId, IID_IDispatch, m_socket.PutVoid());
}

CSocketHost::~CSocketHost() {
    // The host's own reference goes first, then the container with the control, and last the
    // window they live in.
    m_socket.Reset();
    delete m_controls;
    if (m_window) DestroyWindow(m_window);
}

void CSocketHost::DestroyControl() {
    m_socket.Reset();
    if (m_controls) m_controls->DestroyControl(kSocketControlId);
}

HRESULT CSocketHost::Invoke(DISPID id, std::initializer_list<CVariant> args, VARIANT* result) {
    // DISPPARAMS takes the arguments last first: for Connect the port is at index 0 and the host
    // at index 1.
    std::vector<VARIANT> reversed = ReversedArgs(args);
    DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr,
                         static_cast<UINT>(reversed.size()), 0};
    CVariant ignored;
    // After DestroyControl there is no socket, so the status is E_POINTER and the result stays
    // empty; Connect and RequestRead then give false and Send gives -1.
    m_lastResult =
        m_socket ? m_socket->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                    result ? result : ignored.Receive(), nullptr, nullptr)
                 : E_POINTER;
    return m_lastResult;
}

bool CSocketHost::Connect(const std::string& host, long port) {
    CVariant result;
    Invoke(DISPID_ORVSOCK_CONNECT, {Text(host), CVariant::Long(port)}, result.Receive());
    return result.IsTrue();
}

void CSocketHost::Close() { Invoke(DISPID_ORVSOCK_CLOSE, {}, nullptr); }

short CSocketHost::Send(const Bytes& bytes) {
    CVariant result;
    Invoke(DISPID_ORVSOCK_SEND,
           {CVariant::Address(bytes.data()), CVariant::Short(static_cast<short>(bytes.size())),
            CVariant::Short(0)},
           result.Receive());
    return result.Get().vt == VT_I2 ? result.Get().iVal : -1;
}

bool CSocketHost::RequestRead(long count) {
    CVariant result;
    Invoke(DISPID_ORVSOCK_REQUESTREAD, {CVariant::Long(count)}, result.Receive());
    return result.IsTrue();
}

void CSocketHost::SetProxy(short kind, const std::string& host, long port) {
    Invoke(DISPID_ORVSOCK_SETPROXY, {CVariant::Short(kind), Text(host), CVariant::Long(port)},
           nullptr);
}

void CSocketHost::SetProxyAuth(short kind, const std::string& host, long port,
                               const std::string& user, const std::string& password) {
    Invoke(DISPID_ORVSOCK_SETPROXYAUTH,
           {CVariant::Short(kind), Text(host), CVariant::Long(port), Text(user), Text(password)},
           nullptr);
}

void CSocketHost::SetOption(long value) {
    Invoke(DISPID_ORVSOCK_SETOPTION, {CVariant::Long(value)}, nullptr);
}

bool CSocketHost::WaitConnected(size_t count, DWORD timeoutMs) {
    return PumpMessagesUntil([&] { return connected.size() >= count; }, timeoutMs);
}

bool CSocketHost::WaitDeliveries(size_t count, DWORD timeoutMs) {
    return PumpMessagesUntil([&] { return deliveries.size() >= count; }, timeoutMs);
}

void CSocketHost::PumpFor(DWORD milliseconds) {
    // The condition is never met, so the pump runs for the full time.
    PumpMessagesUntil([] { return false; }, milliseconds);
}

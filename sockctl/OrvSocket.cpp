// COrvSocket: the COM methods of the socket control, each a conversion and one connection call.
#include "OrvSocket.h"

#include "AnsiText.h"

#include <olectl.h>

#include <string>
#include <vector>

namespace {

// The characters of a BSTR (null is empty). Host and user names become ANSI texts through
// WideToAnsi, in the system code page as the lobby's settings are.
std::wstring_view BstrText(BSTR text) {
    // The length comes from the BSTR itself, so a zero character inside the text does not end it.
    // The view borrows the caller's memory and must not outlive the call.
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

// A BSTR password as ANSI text in a wiped buffer; no other copy is left behind.
CSecretText SecretText(BSTR text) {
    const int length = text ? static_cast<int>(SysStringLen(text)) : 0;
    if (length == 0) return {};
    // The first call only asks for the byte count, the second fills the buffer. Because the length
    // is given explicitly, no terminating zero is counted or written.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(bytes));
    WideCharToMultiByte(CP_ACP, 0, text, length, buffer.data(), bytes, nullptr, nullptr);
    CSecretText secret(buffer.data(), buffer.size());
    // A vector frees its memory without clearing it, so the password has to be wiped here, after
    // secret has been built from it.
    SecureZeroMemory(buffer.data(), buffer.size());
    return secret;
}

// Code 0 clears the proxy; codes that name no kind make the proxy unusable.
bool IsUsableCode(short code) { return code == 0 || ProxyKindFromCode(code) != EProxyKind::kNone; }

}  // namespace

COrvSocket::COrvSocket()
    : CControlBase(CLSID_OrvSock),
      CControlInterfaces(*this, CLSID_OrvSock, DIID__IOrvSocketEvents, IID_IOrvSocket) {}

COrvSocket::~COrvSocket() = default;

IUnknown* COrvSocket::FindInterface(REFIID iid) {
    // IDispatch is answered with IOrvSocket, so late-bound callers reach this control's own
    // methods. The control's interfaces and then the base are asked only for what is left.
    if (IsEqualIID(iid, IID_IOrvSocket) || IsEqualIID(iid, IID_IDispatch))
        return static_cast<IOrvSocket*>(this);
    if (IUnknown* found = FindControlInterface(iid)) return found;
    return CControlBase::FindInterface(iid);
}

HRESULT COrvSocket::FinalConstruct() {
    m_connection = new (std::nothrow) CSocketConnection(*this);
    if (!m_connection) return E_OUTOFMEMORY;
    if (!m_connection->Open()) {
        // The connection object exists although Open failed. Retire deletes it at once if it has
        // no window, and otherwise through the window's final message.
        m_connection->Retire();
        m_connection = nullptr;
        return ReportComError(IID_IOrvSocket, L"Winsock or the message window did not start",
                              E_FAIL);
    }
    return S_OK;
}

void COrvSocket::FinalRelease() {
    // Listeners are detached before the connection is retired, and Retire clears its sink before
    // closing, so no event is fired during the teardown. The connection is null if FinalConstruct
    // failed.
    UnadviseAllPoints();
    if (m_connection) m_connection->Retire();
    m_connection = nullptr;
    CControlBase::FinalRelease();
}

STDMETHODIMP COrvSocket::Close() {
    return GuardComMethod(IID_IOrvSocket, [&] {
        m_connection->Close();
        return S_OK;
    });
}

STDMETHODIMP COrvSocket::Connect(BSTR host, LONG port, VARIANT_BOOL* started) {
    return GuardComMethod(IID_IOrvSocket, [&] {
        // True means only that the attempt has begun; the outcome comes later as the Connected
        // event. A refused attempt still returns S_OK and is told through started.
        const bool ok = m_connection->Connect(WideToAnsi(BstrText(host)), port);
        if (started) *started = ok ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

STDMETHODIMP COrvSocket::Send(LONG_PTR address, short count, short, short* accepted) {
    return GuardComMethod(IID_IOrvSocket, [&] {
        size_t taken = 0;
        // The address is a pointer passed as an integer and must be readable for count bytes. A
        // zero address or a count of 0 or less sends nothing and reports 0 accepted.
        if (address != 0 && count > 0)
            taken = m_connection->Send(reinterpret_cast<const uint8_t*>(address),
                                       static_cast<size_t>(count));
        if (accepted) *accepted = static_cast<short>(taken);
        return S_OK;
    });
}

STDMETHODIMP COrvSocket::SetProxy(short kind, BSTR host, LONG port) {
    return GuardComMethod(IID_IOrvSocket, [&] {
        // The kind alone cannot tell "no proxy" from an unknown code, so usability is passed
        // separately; Connect then refuses instead of going direct. The empty user and password
        // also replace those of an earlier SetProxyAuth.
        m_connection->SetProxy(ProxyKindFromCode(kind), IsUsableCode(kind),
                               WideToAnsi(BstrText(host)), port, std::string(), CSecretText());
        return S_OK;
    });
}

STDMETHODIMP COrvSocket::SetProxyAuth(short kind, BSTR host, LONG port, BSTR user, BSTR password) {
    return GuardComMethod(IID_IOrvSocket, [&] {
        m_connection->SetProxy(ProxyKindFromCode(kind), IsUsableCode(kind),
                               WideToAnsi(BstrText(host)), port, WideToAnsi(BstrText(user)),
                               SecretText(password));
        return S_OK;
    });
}

STDMETHODIMP COrvSocket::RequestRead(LONG count, VARIANT_BOOL* accepted) {
    return GuardComMethod(IID_IOrvSocket, [&] {
        const bool ok = m_connection->RequestRead(count);
        if (accepted) *accepted = ok ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

STDMETHODIMP COrvSocket::SetOption(LONG value) {
    m_option = value;
    return S_OK;
}

void COrvSocket::OnSocketConnected(bool connected) {
    Events().FireShorts(DISPID_ORVSOCK_CONNECTED, {static_cast<short>(connected ? 1 : 0)});
}

void COrvSocket::OnSocketData(const uint8_t* data, size_t count) {
    // The event carries the address of the bytes and their count, in that order, not the bytes
    // themselves.
    Events().Fire(DISPID_ORVSOCK_DATAARRIVED,
                  {CVariant::Address(data), CVariant::Long(static_cast<LONG>(count))});
}

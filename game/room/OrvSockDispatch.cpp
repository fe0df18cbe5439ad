// COrvSockDispatch: building the dispatch arguments of the socket control's methods.
#include "OrvSockDispatch.h"

#include "AnsiText.h"
#include "OrvSockIds.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Host names and user names are ANSI (GBK) texts from the lobby.
CVariant TextArg(const std::string& text) {
    const std::wstring wide = AnsiToWide(text);
    return CVariant::Text(wide);
}

// The proxy password: its wide form is wiped as soon as the BSTR holds it (the BSTR itself is
// wiped by Invoke).
CVariant SecretTextArg(const std::string& text) {
    std::wstring wide = AnsiToWide(text);
    CVariant v = CVariant::Text(wide);
    SecureZeroMemory(&wide[0], wide.size() * sizeof(wchar_t));
    return v;
}

// Overwrites a text argument before its owner frees it (the proxy password).
void WipeText(const VARIANT& v) {
    if (v.vt == VT_BSTR && v.bstrVal != nullptr)
        SecureZeroMemory(v.bstrVal, SysStringByteLen(v.bstrVal));
}

}  // namespace

COrvSockDispatch::COrvSockDispatch(IDispatch* socket) : m_socket(socket) {}

HRESULT COrvSockDispatch::Invoke(DISPID id, std::initializer_list<CVariant> args, VARIANT* result) {
    std::vector<VARIANT> params = ReversedArgs(args);
    DISPPARAMS dispParams = {params.empty() ? nullptr : params.data(), nullptr,
                             static_cast<UINT>(params.size()), 0};
    CVariant ignored;
    m_lastResult = E_POINTER;
    if (m_socket)
        m_lastResult =
            m_socket->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dispParams,
                             result != nullptr ? result : ignored.Receive(), nullptr, nullptr);
    for (const VARIANT& v : params) WipeText(v);  // the caller's CVariants free them
    if (FAILED(m_lastResult)) {
        char text[80];
        std::snprintf(text, sizeof text, "OrvSock: method %ld failed (0x%08lX)\n",
                      static_cast<long>(id), static_cast<unsigned long>(m_lastResult));
        OutputDebugStringA(text);
    }
    return m_lastResult;
}

void COrvSockDispatch::Close() { Invoke(DISPID_ORVSOCK_CLOSE, {}); }

bool COrvSockDispatch::Connect(const std::string& host, long port) {
    CVariant result;
    Invoke(DISPID_ORVSOCK_CONNECT, {TextArg(host), CVariant::Long(port)}, result.Receive());
    return result.IsTrue();
}

void COrvSockDispatch::Send(const uint8_t* data, size_t count) {
    // The frames of the table protocol are far below the control's 16-bit count.
    if (count > 0x7FFF) {
        OutputDebugStringA("OrvSock: frame too long to send, dropped\n");
        return;
    }
    Invoke(DISPID_ORVSOCK_SEND, {CVariant::Address(data),
                                 CVariant::Short(static_cast<short>(count)), CVariant::Short(0)});
}

void COrvSockDispatch::SetProxy(short kind, const std::string& host, long port) {
    Invoke(DISPID_ORVSOCK_SETPROXY, {CVariant::Short(kind), TextArg(host), CVariant::Long(port)});
}

void COrvSockDispatch::SetProxyAuth(short kind, const std::string& host, long port,
                                    const std::string& user, const std::string& password) {
    Invoke(DISPID_ORVSOCK_SETPROXYAUTH, {CVariant::Short(kind), TextArg(host), CVariant::Long(port),
                                         TextArg(user), SecretTextArg(password)});
}

void COrvSockDispatch::RequestRead(long count) {
    Invoke(DISPID_ORVSOCK_REQUESTREAD, {CVariant::Long(count)});
}

void COrvSockDispatch::SetOption(long value) {
    Invoke(DISPID_ORVSOCK_SETOPTION, {CVariant::Long(value)});
}

// COrvSockDispatch: building the dispatch arguments of the socket control's methods.
#include "OrvSockDispatch.h"

#include "AnsiText.h"
#include "OrvSockIds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

VARIANT ShortArg(short value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

VARIANT LongArg(long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT AddressArg(const void* address) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I8;
    v.llVal = static_cast<LONGLONG>(reinterpret_cast<LONG_PTR>(address));
    return v;
}

// Host names and user names are ANSI (GBK) texts from the lobby.
VARIANT TextArg(const std::string& text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    const std::wstring wide = AnsiToWide(text);
    v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return v;
}

// The proxy password: its wide form is wiped as soon as the BSTR holds it (the BSTR itself is
// wiped by Invoke).
VARIANT SecretTextArg(const std::string& text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    std::wstring wide = AnsiToWide(text);
    v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    SecureZeroMemory(&wide[0], wide.size() * sizeof(wchar_t));
    return v;
}

// Overwrites a text argument before it is freed (the proxy password).
void WipeText(VARIANT& v) {
    if (v.vt == VT_BSTR && v.bstrVal != nullptr)
        SecureZeroMemory(v.bstrVal, SysStringByteLen(v.bstrVal));
}

}  // namespace

COrvSockDispatch::COrvSockDispatch(IDispatch* socket) : m_socket(socket) {}

HRESULT COrvSockDispatch::Invoke(DISPID id, std::initializer_list<VARIANT> args, VARIANT* result) {
    // Dispatch arguments go last first.
    std::vector<VARIANT> params(args.begin(), args.end());
    std::reverse(params.begin(), params.end());
    DISPPARAMS dispParams = {params.empty() ? nullptr : params.data(), nullptr,
                             static_cast<UINT>(params.size()), 0};
    VARIANT ignored;
    VariantInit(&ignored);
    m_lastResult = E_POINTER;
    if (m_socket)
        m_lastResult =
            m_socket->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dispParams,
                             result != nullptr ? result : &ignored, nullptr, nullptr);
    VariantClear(&ignored);
    for (VARIANT& v : params) {
        WipeText(v);
        VariantClear(&v);
    }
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
    VARIANT result;
    VariantInit(&result);
    Invoke(DISPID_ORVSOCK_CONNECT, {TextArg(host), LongArg(port)}, &result);
    const bool started = result.vt == VT_BOOL && result.boolVal != VARIANT_FALSE;
    VariantClear(&result);
    return started;
}

void COrvSockDispatch::Send(const uint8_t* data, size_t count) {
    // The frames of the table protocol are far below the control's 16-bit count.
    if (count > 0x7FFF) {
        OutputDebugStringA("OrvSock: frame too long to send, dropped\n");
        return;
    }
    Invoke(DISPID_ORVSOCK_SEND,
           {AddressArg(data), ShortArg(static_cast<short>(count)), ShortArg(0)});
}

void COrvSockDispatch::SetProxy(short kind, const std::string& host, long port) {
    Invoke(DISPID_ORVSOCK_SETPROXY, {ShortArg(kind), TextArg(host), LongArg(port)});
}

void COrvSockDispatch::SetProxyAuth(short kind, const std::string& host, long port,
                                    const std::string& user, const std::string& password) {
    Invoke(DISPID_ORVSOCK_SETPROXYAUTH,
           {ShortArg(kind), TextArg(host), LongArg(port), TextArg(user), SecretTextArg(password)});
}

void COrvSockDispatch::RequestRead(long count) {
    Invoke(DISPID_ORVSOCK_REQUESTREAD, {LongArg(count)});
}

void COrvSockDispatch::SetOption(long value) { Invoke(DISPID_ORVSOCK_SETOPTION, {LongArg(value)}); }

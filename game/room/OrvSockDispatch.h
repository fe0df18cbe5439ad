// COrvSockDispatch: the session's socket (IOrvSock) over the socket control's dispatch interface,
// every call made by dispatch id with the argument types the control declares.
#pragma once

#include "InterfacePtr.h"
#include "SessionTransport.h"
#include "Variant.h"

#include <oaidl.h>

#include <initializer_list>

class COrvSockDispatch : public IOrvSock {
public:
    // Holds its own reference to the control (null: every call does nothing).
    explicit COrvSockDispatch(IDispatch* socket);
    virtual ~COrvSockDispatch() = default;
    COrvSockDispatch(const COrvSockDispatch&) = delete;
    COrvSockDispatch& operator=(const COrvSockDispatch&) = delete;

    void Close() override;
    bool Connect(const std::string& host, long port) override;
    // The address travels as a pointer-sized integer (VT_I8 in the 64-bit program).
    void Send(const uint8_t* data, size_t count) override;
    void SetProxy(short kind, const std::string& host, long port) override;
    void SetProxyAuth(short kind, const std::string& host, long port, const std::string& user,
                      const std::string& password) override;
    void RequestRead(long count) override;
    void SetOption(long value) override;

    // The status of the last call (failures also go to the debugger output).
    HRESULT LastResult() const { return m_lastResult; }

private:
    // args in declared order; text arguments are wiped once the call returns, before their
    // owners free them (the proxy password).
    HRESULT Invoke(DISPID id, std::initializer_list<CVariant> args, VARIANT* result = nullptr);

    CInterfacePtr<IDispatch> m_socket;
    HRESULT m_lastResult = S_OK;
};

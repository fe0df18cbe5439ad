// The socket control's COM object: converts the arguments of IOrvSocket, forwards every call to
// its connection and fires the connection's outcomes as the events of _IOrvSocketEvents.
#pragma once

#include "ControlBase.h"
#include "ControlInterfaces.h"
#include "DispatchImpl.h"
#include "OrvSock.h"
#include "SocketConnection.h"

class COrvSocket : public CControlBase,
                   public CDispatchImpl<IOrvSocket>,
                   public CControlInterfaces,
                   private ISocketEventSink {
public:
    using CControlBase::Close;  // IOleObject::Close(DWORD) stays the control base's

    // IOrvSocket
    STDMETHODIMP Close() override;
    STDMETHODIMP Connect(BSTR host, LONG port, VARIANT_BOOL* started) override;
    STDMETHODIMP Send(LONG_PTR address, short count, short flags, short* accepted) override;
    STDMETHODIMP SetProxy(short kind, BSTR host, LONG port) override;
    STDMETHODIMP SetProxyAuth(short kind, BSTR host, LONG port, BSTR user, BSTR password) override;
    STDMETHODIMP RequestRead(LONG count, VARIANT_BOOL* accepted) override;
    STDMETHODIMP SetOption(LONG value) override;

protected:
    COrvSocket();
    ~COrvSocket() override;

    IUnknown* FindInterface(REFIID iid) override;
    HRESULT FinalConstruct() override;
    void FinalRelease() override;

private:
    // ISocketEventSink: fired as Connected and DataArrived.
    void OnSocketConnected(bool connected) override;
    void OnSocketData(const uint8_t* data, size_t count) override;

    // Owned; retired (not deleted) in FinalRelease, since an event may be on its stack.
    CSocketConnection* m_connection = nullptr;
    long m_option = 0;  // SetOption's value, kept only
};

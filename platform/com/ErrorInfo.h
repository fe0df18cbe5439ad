// COM error objects and the guard that keeps C++ exceptions from crossing a COM method.
#pragma once

#include <oaidl.h>

#include <new>

// Returns from the enclosing function when expr fails, with its HRESULT.
#define TARVEK_RETURN_IF_FAILED(expr)            \
    do {                                         \
        HRESULT tarvekHr_ = (expr);              \
        if (FAILED(tarvekHr_)) return tarvekHr_; \
    } while (0)

// Sets the thread's error object (description, source interface iid) and returns hr, so that a
// method can end with `return ReportComError(...)`.
HRESULT ReportComError(REFIID iid, const wchar_t* description, HRESULT hr);

// Runs a COM method's body (a callable giving an HRESULT); an exception becomes an error result.
template <class Body>
HRESULT GuardComMethod(REFIID iid, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return ReportComError(iid, L"out of memory", E_OUTOFMEMORY);
    } catch (...) {
        return ReportComError(iid, L"unexpected failure", E_UNEXPECTED);
    }
}

// ISupportErrorInfo answering yes for one interface.
class CSupportErrorInfoImpl : public ISupportErrorInfo {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

protected:
    explicit CSupportErrorInfoImpl(const IID& supported) : m_supported(supported) {}
    ~CSupportErrorInfoImpl() = default;

private:
    const IID& m_supported;
};

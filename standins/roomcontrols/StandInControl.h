// CStandInControl<I>: what the three room stand-ins share: a windowed control with the dual
// interface I, its default events, and the call log tests read (one line per call:
// "<position> <arguments>").
#pragma once

#include "ControlInterfaces.h"
#include "DispatchImpl.h"
#include "WindowedControl.h"

#include <oleauto.h>

#include <cstdarg>
#include <cstdio>
#include <string>

// GBK bytes as the controls receive them, shown as wide text; at most length bytes, stopping at
// the first zero. Null gives an empty text.
std::wstring WideFromGbk(const char* text, size_t length = static_cast<size_t>(-1));
std::string GbkFromWide(const std::wstring& text);

template <class I>
class CStandInControl : public CWindowedControl,
                        public CDispatchImpl<I>,
                        public CControlInterfaces {
public:
    STDMETHODIMP CallLog(BSTR* log) override {
        if (log == nullptr) return E_POINTER;
        *log = SysAllocStringLen(m_log.data(), static_cast<UINT>(m_log.size()));
        return *log || m_log.empty() ? S_OK : E_OUTOFMEMORY;
    }

protected:
    CStandInControl(const CLSID& clsid, const IID& eventIid)
        : CWindowedControl(clsid), CControlInterfaces(*this, clsid, eventIid, __uuidof(I)) {}
    ~CStandInControl() override = default;

    IUnknown* FindInterface(REFIID iid) override {
        if (IsEqualIID(iid, __uuidof(I)) || IsEqualIID(iid, IID_IDispatch))
            return static_cast<I*>(this);
        if (IUnknown* found = FindControlInterface(iid)) return found;
        return CWindowedControl::FindInterface(iid);
    }
    void FinalRelease() override {
        UnadviseAllPoints();
        CWindowedControl::FinalRelease();
    }

    // One call: its vtable position and its arguments, printf-style; S_OK.
    HRESULT Record(int position, const char* format = "", ...) {
        char arguments[256] = {};
        va_list list;
        va_start(list, format);
        vsnprintf(arguments, sizeof arguments, format, list);
        va_end(list);
        wchar_t line[300] = {};
        swprintf(line, 300, L"%d %hs\n", position, arguments);
        m_log += line;
        return S_OK;
    }
    void Repaint() {
        if (m_hWnd) InvalidateRect(m_hWnd, nullptr, FALSE);
    }

private:
    std::wstring m_log;
};

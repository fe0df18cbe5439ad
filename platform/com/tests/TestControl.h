// The test server's controls: one without a picture, one with a window painted in one colour,
// one whose window is a child dialog with two buttons.
#pragma once

#include "ComTest.h"
#include "CompositeControl.h"
#include "ControlBase.h"
#include "ControlInterfaces.h"
#include "DispatchImpl.h"
#include "TestResourceIds.h"
#include "WindowedControl.h"

#include "Gdi.h"

#include <stdexcept>

// The windowed test control paints its whole window in one colour, with a mark of another in
// its top left quarter, so that a picture of it shows which part went where.
constexpr COLORREF kTestControlColour = RGB(10, 200, 30);
constexpr COLORREF kTestControlMarkColour = RGB(200, 40, 90);
// A value that makes the windowed test control throw from its drawing and its mouse handler.
constexpr short kTestControlFailValue = -13;

// The test interface over either control base.
template <class Base>
class CTestControl : public Base, public CDispatchImpl<ITestControl>, public CControlInterfaces {
public:
    STDMETHODIMP Add(LONG a, LONG b, LONG* sum) override {
        if (!sum) return E_POINTER;
        *sum = a + b;
        return S_OK;
    }
    STDMETHODIMP SetValue(short value) override {
        m_value = value;
        return S_OK;
    }
    STDMETHODIMP GetValue(short* value) override {
        if (!value) return E_POINTER;
        *value = m_value;
        return S_OK;
    }
    STDMETHODIMP ChangeValue(short value) override {
        m_value = value;
        this->Events().FireShorts(1, {value});
        return S_OK;
    }
    STDMETHODIMP FirePair(short a, short b) override {
        this->Events().FireShorts(2, {a, b});
        return S_OK;
    }
    STDMETHODIMP Fail() override {
        return ReportComError(IID_ITestControl, L"test failure", E_FAIL);
    }

protected:
    // more: what the base takes after the class id (a composite control's dialog template).
    template <class... More>
    explicit CTestControl(const CLSID& clsid, More... more)
        : Base(clsid, more...),
          CControlInterfaces(*this, clsid, DIID__ITestControlEvents, IID_ITestControl) {}

    IUnknown* FindInterface(REFIID iid) override {
        if (IsEqualIID(iid, IID_ITestControl) || IsEqualIID(iid, IID_IDispatch))
            return static_cast<ITestControl*>(this);
        if (IUnknown* found = this->FindControlInterface(iid)) return found;
        return Base::FindInterface(iid);
    }

    void FinalRelease() override {
        this->UnadviseAllPoints();
        Base::FinalRelease();
    }

    short Value() const { return m_value; }

private:
    short m_value = 0;
};

class CTestPlainControl : public CTestControl<CControlBase> {
protected:
    CTestPlainControl() : CTestControl(CLSID_TestPlainControl) {}
};

class CTestWindowedControl : public CTestControl<CWindowedControl> {
protected:
    CTestWindowedControl() : CTestControl(CLSID_TestWindowedControl) {}
    void OnDraw(HDC dc, const RECT& bounds) override {
        if (Value() == kTestControlFailValue) throw std::runtime_error("test control: draw failed");
        CBrush fill(CreateSolidBrush(kTestControlColour));
        FillRect(dc, &bounds, fill.Get());
        const RECT mark = {bounds.left, bounds.top, bounds.left + (bounds.right - bounds.left) / 4,
                           bounds.top + (bounds.bottom - bounds.top) / 4};
        CBrush markFill(CreateSolidBrush(kTestControlMarkColour));
        FillRect(dc, &mark, markFill.Get());
    }
    void OnLButtonDown(UINT, POINT) override {
        if (Value() == kTestControlFailValue)
            throw std::runtime_error("test control: click failed");
    }
};

// The composite test control paints its dialog's background in the test colour; a click on
// either button sets the value to the button's id and fires ValueChanged with it.
class CTestCompositeControl : public CTestControl<CCompositeControl> {
protected:
    CTestCompositeControl() : CTestControl(CLSID_TestCompositeControl, IDD_TEST_COMPOSITE) {}
    void OnDraw(HDC dc, const RECT& bounds) override {
        CBrush fill(CreateSolidBrush(kTestControlColour));
        FillRect(dc, &bounds, fill.Get());
    }
    bool OnCommand(UINT id, UINT code, HWND control) override {
        if (code == BN_CLICKED && (id == IDC_TEST_DRAWN || id == IDC_TEST_PLAIN)) {
            ChangeValue(static_cast<short>(id));
            return true;
        }
        return CCompositeControl::OnCommand(id, code, control);
    }
};

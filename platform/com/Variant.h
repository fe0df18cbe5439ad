// CVariant: one owned VARIANT, cleared when it goes; made by the typed makers below for
// dispatch arguments and events, or filled as a call's result through Receive.
#pragma once

#include <oaidl.h>

#include <initializer_list>
#include <string_view>
#include <vector>

class CVariant {
public:
    CVariant() noexcept { VariantInit(&m_value); }
    ~CVariant() { VariantClear(&m_value); }
    CVariant(CVariant&& other) noexcept;
    CVariant& operator=(CVariant&& other) noexcept;
    CVariant(const CVariant&) = delete;
    CVariant& operator=(const CVariant&) = delete;

    static CVariant Short(short value);             // VT_I2
    static CVariant Long(LONG value);               // VT_I4
    static CVariant Address(const void* address);   // VT_I8, a pointer-sized integer
    static CVariant Text(std::wstring_view text);   // VT_BSTR, a copy of text
    static CVariant ShortOut(short* value);         // VT_I2 | VT_BYREF
    static CVariant AddressOut(LONG_PTR* address);  // VT_I8 | VT_BYREF

    const VARIANT& Get() const { return m_value; }
    // Clears the value and gives its address, for a call that fills it (a method's result).
    VARIANT* Receive();
    // VT_BOOL and true.
    bool IsTrue() const { return m_value.vt == VT_BOOL && m_value.boolVal != VARIANT_FALSE; }

private:
    VARIANT m_value;
};

// Shallow copies of args, last first as DISPPARAMS wants them; the owners keep the values and
// must outlive the call.
std::vector<VARIANT> ReversedArgs(const CVariant* args, size_t count);
inline std::vector<VARIANT> ReversedArgs(std::initializer_list<CVariant> args) {
    return ReversedArgs(args.begin(), args.size());
}

// The makers and moves of CVariant.
#include "Variant.h"

#include <cstring>

// Makes VARIANTs whose type tag and union member are set together, and moves them so that one
// owner at a time frees the contents. A move copies the bits and then marks the source VT_EMPTY
// with VariantInit, which frees nothing, so the source's destructor finds nothing to clear.
CVariant::CVariant(CVariant&& other) noexcept : m_value(other.m_value) {
    VariantInit(&other.m_value);
}

CVariant& CVariant::operator=(CVariant&& other) noexcept {
    // Without this check a self-move would clear the value and then copy the emptied one back.
    if (this != &other) {
        VariantClear(&m_value);
        m_value = other.m_value;
        VariantInit(&other.m_value);
    }
    return *this;
}

CVariant CVariant::Short(short value) {
    CVariant v;
    v.m_value.vt = VT_I2;
    v.m_value.iVal = value;
    return v;
}

CVariant CVariant::Long(LONG value) {
    CVariant v;
    v.m_value.vt = VT_I4;
    v.m_value.lVal = value;
    return v;
}

CVariant CVariant::Address(const void* address) {
    CVariant v;
    v.m_value.vt = VT_I8;
    v.m_value.llVal = static_cast<LONGLONG>(reinterpret_cast<LONG_PTR>(address));
    return v;
}

CVariant CVariant::Text(std::wstring_view text) {
    CVariant v;
    v.m_value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // Without memory the value stays empty rather than a text without its string.
    if (v.m_value.bstrVal) v.m_value.vt = VT_BSTR;
    return v;
}

CVariant CVariant::ShortOut(short* value) {
    CVariant v;
    v.m_value.vt = VT_I2 | VT_BYREF;
    v.m_value.piVal = value;
    return v;
}

CVariant CVariant::AddressOut(LONG_PTR* address) {
    static_assert(sizeof(LONG_PTR) == sizeof(LONGLONG), "a pointer-sized integer is VT_I8");
    CVariant v;
    v.m_value.vt = VT_I8 | VT_BYREF;
    v.m_value.pllVal = reinterpret_cast<LONGLONG*>(address);
    return v;
}

VARIANT* CVariant::Receive() {
    VariantClear(&m_value);
    return &m_value;
}

std::vector<VARIANT> ReversedArgs(const CVariant* args, size_t count) {
    std::vector<VARIANT> reversed;
    reversed.reserve(count);
    // The index is tested before it is lowered: count 3 copies args[2], args[1], args[0], and
    // count 0 copies nothing.
    for (size_t i = count; i-- > 0;) reversed.push_back(args[i].Get());
    return reversed;
}

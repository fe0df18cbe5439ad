// IDispatch calls by member name.
#include "DispatchByName.h"

#include <oleauto.h>

namespace {

// Reaches members of an automation object by name: the name is first turned into a dispatch id,
// and the put, get and call functions then hand that id to Invoke. Ids are not cached, so each use
// asks the object twice. The typed puts wrap their value in a VARIANT and go through PutByName. A
// null object gives E_POINTER, and a failed lookup is returned before Invoke is tried.
HRESULT IdOf(IDispatch* object, const wchar_t* name, DISPID* id) {
    if (object == nullptr) return E_POINTER;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    return object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
}

// A string argument owned for the call.
class CBstrArg {
public:
    explicit CBstrArg(const std::wstring& text) {
        VariantInit(&m_value);
        m_value.vt = VT_BSTR;
        // The explicit length keeps embedded zero characters and makes an empty text a valid empty
        // BSTR.
        m_value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
    // Frees the BSTR. Copying is deleted because two owners would free it twice.
    ~CBstrArg() { VariantClear(&m_value); }
    CBstrArg(const CBstrArg&) = delete;
    CBstrArg& operator=(const CBstrArg&) = delete;
    const VARIANT& Get() const { return m_value; }

private:
    VARIANT m_value;
};

}  // namespace

HRESULT PutByName(IDispatch* object, const wchar_t* name, const VARIANT& value) {
    DISPID id = 0;
    HRESULT hr = IdOf(object, name, &id);
    if (FAILED(hr)) return hr;
    // A shallow copy, since DISPPARAMS wants a writable argument; a string inside still belongs to
    // the caller and is not cleared here.
    VARIANT arg = value;
    // Automation requires the new value of a property put to be a named argument with this id,
    // hence one argument and one name.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&arg, &named, 1, 1};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                          nullptr, nullptr);
}

HRESULT PutStringByName(IDispatch* object, const wchar_t* name, const std::wstring& value) {
    CBstrArg arg(value);
    return PutByName(object, name, arg.Get());
}

HRESULT PutLongByName(IDispatch* object, const wchar_t* name, long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return PutByName(object, name, v);
}

HRESULT PutBoolByName(IDispatch* object, const wchar_t* name, bool value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the bool is translated rather than assigned.
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return PutByName(object, name, v);
}

HRESULT GetByName(IDispatch* object, const wchar_t* name, VARIANT* result) {
    DISPID id = 0;
    HRESULT hr = IdOf(object, name, &id);
    if (FAILED(hr)) return hr;
    // VariantClear reads the old type, so the caller must pass an initialised VARIANT. After a
    // failed lookup it is left untouched.
    if (result != nullptr) VariantClear(result);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    // Both flags are given so the name may be a property or a method without arguments.
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                          &none, result, nullptr, nullptr);
}

HRESULT CallByName(IDispatch* object, const wchar_t* name, const std::wstring* first,
                   const std::wstring* second) {
    DISPID id = 0;
    HRESULT hr = IdOf(object, name, &id);
    if (FAILED(hr)) return hr;
    const std::wstring empty;
    CBstrArg a(first != nullptr ? *first : empty);
    CBstrArg b(second != nullptr ? *second : empty);
    // Dispatch takes its arguments last first.
    VARIANT args[2];
    UINT count = 0;
    // For first "a" and second "b" the array is {b, a} with a count of 2; a null argument is left
    // out of the count. The entries are shallow copies, and the two owners above free the strings
    // after Invoke.
    if (second != nullptr) args[count++] = b.Get();
    if (first != nullptr) args[count++] = a.Get();
    DISPPARAMS params = {count != 0 ? args : nullptr, nullptr, count, 0};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                          nullptr, nullptr);
}

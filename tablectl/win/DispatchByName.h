// Calls into a hosted player through IDispatch by member name: its interface has no vtable we
// could rely on, only names.
#pragma once

#include <oaidl.h>

#include <string>

// Each looks the name up with GetIDsOfNames and invokes it; the result is the failure of either.
HRESULT PutByName(IDispatch* object, const wchar_t* name, const VARIANT& value);
HRESULT PutStringByName(IDispatch* object, const wchar_t* name, const std::wstring& value);
HRESULT PutLongByName(IDispatch* object, const wchar_t* name, long value);
HRESULT PutBoolByName(IDispatch* object, const wchar_t* name, bool value);
// result may be null; otherwise it is cleared first and receives the property or return value.
HRESULT GetByName(IDispatch* object, const wchar_t* name, VARIANT* result);
// A method with up to two string arguments, given in their declared order.
HRESULT CallByName(IDispatch* object, const wchar_t* name, const std::wstring* first = nullptr,
                   const std::wstring* second = nullptr);

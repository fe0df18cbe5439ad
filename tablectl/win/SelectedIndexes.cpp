// The selection of a hand as a safe array of 16-bit card indexes.
#include "SelectedIndexes.h"

#include <oleauto.h>

#include <vector>

// Copies the hand's selected indexes into a new safe array and types the VARIANT only once the
// array is filled, so an empty selection or a failed allocation leaves it VT_EMPTY.
HRESULT GetSelectedIndexesVariant(const CPokeHand& hand, VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    VariantInit(out);
    const std::vector<int16_t> indexes = hand.GetSelectedIndexes();
    if (indexes.empty()) return S_OK;

    SAFEARRAY* array = SafeArrayCreateVector(VT_I2, 0, static_cast<ULONG>(indexes.size()));
    if (array == nullptr) return E_OUTOFMEMORY;
    void* data = nullptr;
    const HRESULT hr = SafeArrayAccessData(array, &data);
    if (FAILED(hr)) {
        // The VARIANT does not own the array yet, so it is freed here.
        SafeArrayDestroy(array);
        return hr;
    }
    SHORT* elements = static_cast<SHORT*>(data);
    for (size_t i = 0; i < indexes.size(); ++i) elements[i] = indexes[i];
    SafeArrayUnaccessData(array);
    V_VT(out) = VT_ARRAY | VT_I2;
    V_ARRAY(out) = array;
    return S_OK;
}

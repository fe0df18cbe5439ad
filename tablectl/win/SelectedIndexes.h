// The selection of a hand as the VARIANT the table control hands to its host.
#pragma once

#include "PokeHand.h"

#include <windows.h>
#include <oaidl.h>

// Initialises *out to empty; when cards are selected, fills it with a one-dimensional safe array
// of 16-bit integers (lower bound 0), one card index per element in the order the user selected
// them, typed VT_ARRAY | VT_I2. The caller destroys it (VariantClear). E_POINTER for a null out,
// E_OUTOFMEMORY when the array cannot be made (out stays empty).
HRESULT GetSelectedIndexesVariant(const CPokeHand& hand, VARIANT* out);

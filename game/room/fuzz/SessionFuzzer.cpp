// Fuzz target: the session engine and its message decoders, wired to the program's own person
// store; SessionFuzzInput.h describes the input.
#include "SessionFuzzInput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunSessionFuzzInput(data, size);
    return 0;
}

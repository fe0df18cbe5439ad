// Wiping through volatile writes, which the optimiser may not drop as dead stores.
#include "WipeBytes.h"

void WipeBytes(void* data, size_t count) {
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (count--) *p++ = 0;
}

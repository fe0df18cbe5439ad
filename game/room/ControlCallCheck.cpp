// The status check of the play table's control calls.
#include "ControlCallCheck.h"

#include <cstdio>

bool CheckControlCall(HRESULT status, const char* method) {
    if (SUCCEEDED(status)) return true;
    char text[128];
    std::snprintf(text, sizeof text, "TarvekGame: %s failed (0x%08lX)\n", method,
                  static_cast<unsigned long>(status));
    OutputDebugStringA(text);
    return false;
}

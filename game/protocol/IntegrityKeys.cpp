// Process-wide integrity keys: installed once at start-up, read by every signing and checking call.
#include "IntegrityKeys.h"

#include "TarvekAssert.h"

namespace {
CIntegrityKeys g_integrityKeys;
bool g_bIntegrityKeysInstalled = false;
}  // namespace

void InstallIntegrityKeys(const CIntegrityKeys& keys) {
    g_integrityKeys = keys;
    g_bIntegrityKeysInstalled = true;
}

bool HasIntegrityKeys() { return g_bIntegrityKeysInstalled; }

const CIntegrityKeys& GetIntegrityKeys() {
    TARVEK_ASSERT(g_bIntegrityKeysInstalled && "integrity keys are installed at start-up");
    return g_integrityKeys;
}

// The fuzz targets' own integrity keys (make_seeds.py signs the seed frames with the same values).
#pragma once

#include "IntegrityKeys.h"

inline void InstallFuzzKeys() {
    CIntegrityKeys keys;
    keys.m_headerTag = {'F', 'U', 'Z', 'Z'};
    keys.m_nSharedConstant = 0x0BADF00Du;
    keys.m_nOpeningConstant = 0x12345678u;
    keys.m_nClosingConstant = 0x87654321u;
    InstallIntegrityKeys(keys);
}

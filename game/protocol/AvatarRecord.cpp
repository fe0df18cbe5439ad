// Reading an avatar record from its wire form.
#include "AvatarRecord.h"

#include <cstring>

#include "WireReader.h"

// Fills an avatar record from fixed offsets of a 176-byte wire body, checking pointer and size
// before either field is written.
void CAvatarRecord::Reset() {
    m_nPersonId = 0xFFFFFFFFu;
    std::memset(m_sFileName, 0, sizeof m_sFileName);
}

bool CAvatarRecord::NetToHost(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kSize) return false;
    CWireReader in(data, kSize);
    m_nPersonId = in.U32(0);
    in.Text(100, 72, m_sFileName, sizeof m_sFileName, 71);
    return true;
}

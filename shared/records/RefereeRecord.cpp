// Reading a referee record from its wire form.
#include "RefereeRecord.h"

#include "WireReader.h"

bool CRefereeRecord::NetToHost(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kSize) return false;
    // The reader is bounded by kSize, not by size, so a longer body is accepted and its extra
    // bytes are ignored.
    CWireReader in(data, kSize);
    m_nPersonId = in.U32(0);
    in.Text(4, 34, m_sUserName, sizeof m_sUserName, 33);
    m_nType = in.I16(38);
    m_nStatus = in.I16(40);
    m_nDesk = in.I16(42);
    m_nWatchNo = in.I16(44);
    return true;
}

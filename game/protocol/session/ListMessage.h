// CListMessage: the body of a list message (persons 3106 + 50k, avatars 3110 + 50k, referees 3806).
#pragma once

#include "PersonEnter.h"

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// The records follow one another from the start of the body. Their number is the body length
// (the frame's length field - 17) divided by the record size, rounded down: the trailer never
// forms a record, and nothing past the delivered body is read.
class CListMessage {
public:
    // length: the frame's length field (body + 17), kept as a signed 16-bit value; a length
    // that does not fit gives an empty list.
    void NetToHost(uint32_t length, const uint8_t* body, size_t bodySize);
    size_t GetCount(size_t recordSize) const;
    const uint8_t* GetRecord(size_t index, size_t recordSize) const;

    // Person lists of each wire layout: known persons are updated, new ones added (both mapped
    // to my table, PersonEnter.h); past the table's cap new ones are refused with one debug
    // line; then every seat is given to the table control again.
    void OnPersonList256(COrvSessionDriver& session) const;
    void OnPersonList264(COrvSessionDriver& session) const;
    void OnPersonList228A(COrvSessionDriver& session) const;
    void OnPersonList236(COrvSessionDriver& session) const;
    void OnPersonList228B(COrvSessionDriver& session) const;
    // The family's layout chosen by its index k.
    void OnPersonList(COrvSessionDriver& session, EWirePerson layout) const;
    // Referees: the same, new ones also go to the person-list pane.
    void OnRefereeList(COrvSessionDriver& session) const;
    // Avatars of playing persons who have none yet.
    void OnAvatarList(COrvSessionDriver& session) const;

private:
    int16_t m_nLength = 0;
    const uint8_t* m_pBody = nullptr;
    size_t m_nBodySize = 0;
};

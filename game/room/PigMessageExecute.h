// ExecutePigMessage: a received pig game table message (601-647) read from its body and handed
// to the hand flow, as each record's Execute does.
#pragma once

#include <cstddef>
#include <cstdint>

class CPigHandFlow;

enum class EPigMessageOutcome {
    kHandled,
    kNotPigMessage,  // another id: not the hand flow's
    kShortBody,      // shorter than its record: dropped, nothing handled
};

EPigMessageOutcome ExecutePigMessage(CPigHandFlow& flow, uint16_t id, const uint8_t* body,
                                     size_t size);

// Parsing the test-given timer periods.
#include "TimerPeriodOverrides.h"

#include <cstdint>

namespace {

const uint64_t kHighestId = 65535;
const uint64_t kLongestPeriod = 2147483647;  // the longest a window timer takes

// A decimal number from text[from, to) no larger than highest and not 0; nothing for any other.
std::optional<unsigned> ReadNumber(const std::string& text, size_t from, size_t to,
                                   uint64_t highest) {
    // Ten digits are enough for 2147483647 and cannot overflow 64 bits; longer text is refused
    // even if leading zeros keep its value small.
    if (from >= to || to - from > 10) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (value == 0 || value > highest) return std::nullopt;
    return static_cast<unsigned>(value);
}

}  // namespace

std::optional<CTimerPeriodOverrides> ParseTimerPeriodOverrides(const std::string& text) {
    CTimerPeriodOverrides overrides;
    size_t start = 0;
    // With <= an empty text or a trailing comma gets one more round and is refused there: "5=100,"
    // leaves start at 6, the text's size, where no '=' follows.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const size_t equals = text.find('=', start);
        // An '=' past the comma belongs to the next item: in "7,8=9" end is 1 and equals is 3, so
        // the whole text is refused.
        if (equals == std::string::npos || equals >= end) return std::nullopt;
        const auto id = ReadNumber(text, start, equals, kHighestId);
        const auto period = ReadNumber(text, equals + 1, end, kLongestPeriod);
        // emplace reports false for an id already present, so a repeated id also refuses
        // everything.
        if (!id || !period || !overrides.emplace(*id, *period).second) return std::nullopt;
        start = end + 1;
    }
    return overrides;
}

unsigned OverriddenPeriod(const CTimerPeriodOverrides& overrides, unsigned id, unsigned period) {
    const auto found = overrides.find(id);
    return found != overrides.end() ? found->second : period;
}

// The number readers of the catalogue files.
#include "ProfileReaders.h"

#include "CatalogueFiles.h"

#include <cstring>
#include <vector>

namespace {

// Reads profile values through small fixed buffers and turns them into numbers or text. The int,
// pair and rectangle readers pass their pieces to LeadingNumber, which answers 0 for anything that
// is not a number, so of these only ReadProfilePair reports a failure.
constexpr size_t kIntBuffer = 10;
constexpr size_t kPairBuffer = 12;
constexpr size_t kRectBuffer = 25;

}  // namespace

int32_t LeadingNumber(const char* text) {
    if (text == nullptr) return 0;
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    // The increment steps past either sign, while the comparison remembers only the minus.
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // The negative limit is one higher so that -2147483648 can be reached.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Clamping after each digit keeps the next multiplication inside 64 bits, however many
        // digits follow.
        if (value > limit) value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

void ReadProfileInt(ICatalogueFiles& files, const char* section, const char* key, int32_t* value,
                    const char* file) {
    // Nine characters fit beside the terminator, so "1234567890" reads as 123456789.
    char buffer[kIntBuffer] = {};
    files.ReadProfileValue(section, key, buffer, sizeof buffer, file);
    *value = LeadingNumber(buffer);
}

bool ReadProfilePair(ICatalogueFiles& files, const char* section, const char* key, int32_t* first,
                     int32_t* second, const char* file) {
    char buffer[kPairBuffer] = {};
    files.ReadProfileValue(section, key, buffer, sizeof buffer, file);
    char* comma = std::strchr(buffer, ',');
    if (comma == nullptr) return false;
    *comma = '\0';
    *first = LeadingNumber(buffer);
    *second = LeadingNumber(comma + 1);
    return true;
}

void ReadProfileRect(ICatalogueFiles& files, const char* section, const char* key,
                     int32_t values[4], const char* file) {
    char buffer[kRectBuffer] = {};
    files.ReadProfileValue(section, key, buffer, sizeof buffer, file);
    char* rest = buffer;
    for (int k = 0; k < 3; ++k) {
        char* comma = std::strchr(rest, ',');
        // rest stays where it is when no comma is left. For "1,2" the first pass moves it to "2",
        // the next two store 0, and the final read after the loop takes the 2.
        if (comma == nullptr) {
            values[k] = 0;
            continue;
        }
        *comma = '\0';
        values[k] = LeadingNumber(rest);
        rest = comma + 1;
    }
    values[3] = LeadingNumber(rest);
}

std::string ReadProfileText(ICatalogueFiles& files, const char* section, const char* key,
                            size_t bufferSize, const char* file) {
    // The extra zeroed byte lies beyond the size given to the reader, so the text is terminated
    // even if the reader writes nothing.
    std::vector<char> buffer(bufferSize + 1, '\0');
    files.ReadProfileValue(section, key, buffer.data(), bufferSize, file);
    return std::string(buffer.data());
}

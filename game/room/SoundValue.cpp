// The sound switch's stored text.
#include "SoundValue.h"

#include <climits>
#include <cstdlib>
#include <cstring>

std::string SoundValueText(int flag) { return std::to_string(flag); }

int SoundFlagFromValue(const char* data, size_t size) {
    char text[kSoundValueBufferSize] = {};
    if (data != nullptr) {
        const size_t count = size < kSoundValueBufferSize - 1 ? size : kSoundValueBufferSize - 1;
        std::memcpy(text, data, count);
    }
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The sound switch's stored text.
#include "SoundValue.h"

#include <climits>
#include <cstdlib>
#include <cstring>

std::string SoundValueText(int flag) { return std::to_string(flag); }

int SoundFlagFromValue(const char* data, size_t size) {
    if (data == nullptr || size > kSoundValueBufferSize) return 1;
    // The buffer is terminated by the reader: a full unterminated value loses its last byte.
    char text[kSoundValueBufferSize] = {};
    std::memcpy(text, data, size < kSoundValueBufferSize - 1 ? size : kSoundValueBufferSize - 1);
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The sound switch from the user's stored sound setting (its registry value is read on Windows).
#pragma once

#include <cstddef>
#include <string>

// The setting is read into a buffer of this many bytes; a longer value fails the read.
constexpr size_t kSoundSettingBufferSize = 20;

// value: the stored text, or null when there is none. Rules: no value, or one that does not fit
// the buffer with its terminating zero, means sound on (1); otherwise the decimal number the text
// starts with (0 when it starts with none), held in 32 bits.
int SoundSwitchFromSetting(const std::string* value);

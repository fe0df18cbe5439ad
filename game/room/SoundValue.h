// The stored sound switch as text: what the settings dialog writes under the user's key and the
// one rule by which the game manager reads it back (SoundSetting.h does the registry access).
#pragma once

#include <cstddef>
#include <string>

// The reader's buffer, terminator included: a longer value is unreadable (sound on).
constexpr size_t kSoundValueBufferSize = 20;

// "%d" of the flag: "1" on, "0" off.
std::string SoundValueText(int flag);
// The switch from the value's bytes as stored (size: their count, terminator included when the
// value has one). No value (null) or more bytes than the buffer holds: 1 (sound on). Otherwise the
// bytes, cut to the buffer with its terminating zero, give their leading decimal number held in
// 32 bits; 0 when the text does not open with a number ("abc").
int SoundFlagFromValue(const char* data, size_t size);

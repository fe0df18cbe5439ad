// The stored sound switch as text: what the settings dialog writes under the user's key and how
// the game manager reads it back at start-up. The registry access itself is the window layer's.
#pragma once

#include <cstddef>
#include <string>

// The reader's buffer, terminator included: a longer value is unreadable (sound on).
constexpr size_t kSoundValueBufferSize = 20;

// "%d" of the flag: "1" on, "0" off.
std::string SoundValueText(int flag);
// The leading decimal number of the value's bytes (size as read, terminated or not, cut to the
// buffer); 0 when the text does not open with a number ("abc").
int SoundFlagFromValue(const char* data, size_t size);

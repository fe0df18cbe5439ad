// The sound switch in the user's registry: written by the settings dialog's OK, read by the
// game manager at start-up. The text's rule is SoundValue.h's.
#pragma once

// HKEY_CURRENT_USER\Software\dremlo\insound, its default value, REG_SZ "%d".
constexpr const char* kSoundSettingKey = "Software\\dremlo\\insound";

// 1 (on) when the key or value is absent, not REG_SZ, too long or unreadable; otherwise its
// leading decimal number (0 when it has none).
int ReadSoundSetting();
// Opens the key (or creates it) and stores the flag; false when neither worked.
bool WriteSoundSetting(int flag);

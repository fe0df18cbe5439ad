// The sound switch's registry value.
#include "SoundSetting.h"

#include "SoundValue.h"

#include "Handles.h"

#include <windows.h>

#include <string>

// Keeps one flag as text in the default value of a key in the current user's registry. Both
// functions open the key with just the rights they need, let CRegistryKey hold the handle, and
// leave the text to SoundFlagFromValue and SoundValueText. Reading falls back to 1 on any registry
// failure, while writing reports it as false.
int ReadSoundSetting() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSoundSettingKey, 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS)
        return 1;
    const CRegistryKey key(opened);
    char buffer[kSoundValueBufferSize] = {};
    DWORD type = 0;
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                         &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return 1;
    return SoundFlagFromValue(buffer, size);
}

bool WriteSoundSetting(int flag) {
    const REGSAM access = KEY_QUERY_VALUE | KEY_SET_VALUE;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSoundSettingKey, 0, access, &opened) != ERROR_SUCCESS &&
        RegCreateKeyExA(HKEY_CURRENT_USER, kSoundSettingKey, 0, nullptr, 0, access, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS)
        return false;
    const CRegistryKey key(opened);
    const std::string text = SoundValueText(flag);
    // The size of a REG_SZ value counts its terminating zero, so flag 1 is stored as two bytes.
    return RegSetValueExA(key.Get(), nullptr, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

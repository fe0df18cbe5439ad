// The sound switch from the stored sound setting.
#include "SoundSetting.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int SoundSwitchFromSetting(const std::string* value) {
    if (value == nullptr || value->size() + 1 > kSoundSettingBufferSize) return 1;
    errno = 0;
    const long number = std::strtol(value->c_str(), nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

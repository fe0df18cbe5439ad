// Level arithmetic for the person list.
#include "LevelName.h"

#include "PersonRecord.h"
#include "WireReader.h"

int LevelIndexForScore(int32_t step, int32_t score) {
    if (step <= 0 || score < step) return 0;
    // 64-bit products: 256 steps of a large step do not fit in 32 bits.
    const int64_t s = step, g = score;
    if (g >= 256 * s) return 9;
    for (int k = 0; k < 8; ++k) {
        if (g < (s << (k + 1))) return k + 1;
    }
    return 9;
}

int AssignLevelName(CPersonRecord& record, int32_t step,
                    const std::vector<std::string>& levelNames) {
    int level = LevelIndexForScore(step, record.gamescore);
    if (levelNames.size() > static_cast<size_t>(level)) {
        const std::string& name = levelNames[level];
        CopyText(record.level_name, sizeof record.level_name, name.data(), name.size(), 19);
    }
    return level;
}

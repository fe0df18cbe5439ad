// The end-of-table texts of a seated player's leaving, by the server's reason.
#include "LeaveTexts.h"

// Uses the server's reason as an index into a fixed table of formats. Callers need hasNames to
// know whether the format takes two strings. The table is static, so the returned pointer stays
// valid.
const char* PersonLeftFormat(int reason, bool* hasNames) {
    static const struct {
        const char* m_pFormat;
        bool m_bNames;
    } kTexts[] = {
        {"%s(%s)正常退出游戏", true},
        {"%s(%s)强行退出游戏", true},
        {"%s(%s)断线，游戏结束", true},
        {"经大家许可，%s(%s)退出游戏", true},
        {"%s(%s)金币值太低,游戏结束", true},
        {"%s(%s)关数低于该桌子的关数", true},
        {"澄星管理员结束游戏", false},
        {"其他原因，游戏结束", false},
        {"打完了所有比赛局数，游戏结束", false},
        {"裁判员结束该桌游戏，游戏结束", false},
        {"不在比赛时间，游戏结束", false},
        {"打完了该轮比赛局数，游戏结束", false},
    };
    constexpr int kCount = static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
    // Entry 7 is the text for other reasons, so -1 and 12 both land there; moving that entry means
    // changing this number.
    const int index = reason >= 0 && reason < kCount ? reason : 7;
    if (hasNames != nullptr) *hasNames = kTexts[index].m_bNames;
    return kTexts[index].m_pFormat;
}

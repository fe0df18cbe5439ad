// The information menu's lines, formatted from a person record.
#include "PersonMenuLines.h"

#include "PersonRecord.h"
#include "PrintfText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {
// Turns a person record into the text lines of the information menu and the states of the context
// menu. BuildPersonMenuLines takes its two percentages from PersonCredit and PersonBreakRate,
// which share the guard and clamp in Rate. The texts here are indexed by status minus 1, so their
// order must follow the status numbers 1 to 11.
const char* const kStatusTexts[] = {"无",     "等待",   "同意游戏",         "游戏",
                                    "旁观",   "忙碌",   "外出吃饭",         "休息",
                                    "不在线", "打电话", "离开一会,马上回来"};

int16_t Rate(int64_t numerator, int64_t divisor) {
    if (divisor <= 0) return 0;
    // Multiplying before the integer division keeps the percentage: 7 of 8 gives 700 / 8 = 87, cut
    // toward zero.
    const int64_t rate = numerator * 100 / divisor;
    return static_cast<int16_t>(std::clamp<int64_t>(rate, INT16_MIN, INT16_MAX));
}

}  // namespace

int16_t PersonCredit(const CPersonRecord& person) {
    return Rate(static_cast<int64_t>(person.startgame_num) - person.forceexit_num,
                person.startgame_num);
}

int16_t PersonBreakRate(const CPersonRecord& person) {
    return Rate(person.break_num, person.link_num);
}

std::vector<CMenuLine> BuildPersonMenuLines(const CPersonRecord& person) {
    std::vector<CMenuLine> lines;
    lines.push_back({kMenuMagicAction, "魔法动作"});
    std::string status;
    // The range test guards the index: status 4 reads entry 3, while 0 or 12 leaves the text
    // empty. The line is pushed either way, so later lines keep their positions.
    if (person.status >= 1 && person.status <= 11)
        status = PrintfText("用户名：%s,昵称:%s,当前状态：%s", person.username, person.nickname,
                            kStatusTexts[person.status - 1]);
    lines.push_back({51003, status});
    lines.push_back({51503, PrintfText("桌子:%d,座位:%d,旁观号:%d", person.deskno, person.seatno,
                                       person.watchno)});
    lines.push_back({52003, PrintfText("积分:%d,赢:%d,输:%d,平:%d,财富:%d,澄星币值:%d\n",
                                       person.gamescore, person.winnum, person.losenum,
                                       person.equalnum, person.wealth, person.money)});
    lines.push_back({53003, PrintfText("信用度:%d,断线率:%d,泡点:%d\n", PersonCredit(person),
                                       PersonBreakRate(person), person.online_points)});
    lines.push_back(
        {54003, PrintfText("游戏派别:%s,级别:%s\n", person.school_name, person.level_name)});
    // The administrator test comes first, so an administrator who is also a member shows as
    // administrator.
    const char* identity = person.IsAdministrator() ? "身份：澄星管理员"
                           : person.ismember == 1   ? "身份：澄星会员"
                                                    : "身份：无";
    lines.push_back({55003, identity});
    return lines;
}

std::vector<CMenuLine> BuildContextMenuStates(const CPersonRecord& person,
                                              const CPersonRecord* selected) {
    std::vector<CMenuLine> states(3);
    states[0].m_nId = kMenuMagicAction;
    states[0].m_bChecked = person.ismyfriend != 0;
    states[1].m_nId = kMenuDislike;
    states[1].m_bChecked = person.ismydislike != 0;
    states[2].m_nId = kMenuPermitWatch;
    // Compares addresses, so another record of the same person does not count as selected.
    states[2].m_bEnabled = selected == &person;
    states[2].m_bChecked = states[2].m_bEnabled && person.is_permit_watch != 0;
    return states;
}

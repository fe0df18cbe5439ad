// CPersonRecord: defaults, the copy from the lobby's PERSON, the referee form and the predicates.
#include "PersonRecord.h"

#include <cstring>

#include "RefereeRecord.h"
#include "WireReader.h"

namespace {
// Names are kept to 33 characters, level names to 19.
constexpr size_t kNameChars = 33;
constexpr size_t kLevelNameChars = 19;
}  // namespace

// The memset gives a value to the fields that Init leaves alone, such as id, sex, headpicid and
// school_name. It requires that the record has no virtual functions and no members that own
// memory, as their contents would be overwritten.
CPersonRecord::CPersonRecord() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    Init();
}

// On a record already in use this is not a full reset: id, sex, headpicid, networkspeed,
// is_permit_watch, school_name and level_name keep their values.
void CPersonRecord::Init() {
    // Only the first byte is cleared, which makes the text empty; older characters may remain
    // behind the zero.
    username[0] = '\0';
    nickname[0] = '\0';
    ismember = level = priority = 0;
    forbidtype = 0;
    wealth = money = groupid = ip = proxyip = 0;
    link_num = break_num = startgame_num = forceexit_num = 0;
    gamescore = winnum = losenum = equalnum = 0;
    score_level = 0;
    teamid = 0;
    status = 0;
    // The places start at -1 because 0 is a usable number: AssignReferee puts referees on seat 0.
    deskno = seatno = watchno = -1;
    ext_a = ext_b = ext_c = 0;
    online_points = 0;
    m_sSRemark[0] = m_sDRemark[0] = m_sCRemark[0] = '\0';
    ismyfriend = ismydislike = 0;
    opt_a = opt_b = opt_c = 1;
    opt_d = 0;
    opt_e = opt_f = -1;
}

// Copies what PERSON carries. The ext_ and opt_ fields and online_points have no counterpart there
// and keep the values they had.
void CPersonRecord::AssignPerson(const PERSON& person) {
    // Rule: the lobby's texts need not be zero-terminated; each is cut to its field (names to 33
    // characters) and stays zero-terminated.
    id = person.id;
    CopyText(username, sizeof username, person.username, sizeof person.username, kNameChars);
    CopyText(nickname, sizeof nickname, person.nickname, sizeof person.nickname, kNameChars);
    sex = person.sex;
    priority = person.priority;
    forbidtype = person.forbidtype;
    headpicid = person.headpicid;
    ismember = person.ismember;
    level = person.level;
    wealth = person.wealth;
    money = person.money;
    groupid = person.groupid;
    ip = person.ip;
    proxyip = person.proxyip;
    networkspeed = person.networkspeed;
    link_num = person.link_num;
    break_num = person.break_num;
    startgame_num = person.startgame_num;
    forceexit_num = person.forceexit_num;
    is_permit_watch = person.is_permit_watch;
    gamescore = person.gamescore;
    winnum = person.winnum;
    losenum = person.losenum;
    equalnum = person.equalnum;
    score_level = person.score_level;
    teamid = person.teamid;
    status = person.status;
    deskno = person.deskno;
    seatno = person.seatno;
    watchno = person.watchno;
    ismyfriend = person.ismyfriend;
    ismydislike = person.ismydislike;
    CopyText(m_sSRemark, sizeof m_sSRemark, person.m_sSRemark, sizeof person.m_sSRemark,
             sizeof m_sSRemark - 1);
    CopyText(m_sDRemark, sizeof m_sDRemark, person.m_sDRemark, sizeof person.m_sDRemark,
             sizeof m_sDRemark - 1);
    CopyText(m_sCRemark, sizeof m_sCRemark, person.m_sCRemark, sizeof person.m_sCRemark,
             sizeof m_sCRemark - 1);
    // The source holds only 20 bytes, so it ends the copy before the limit of 33 characters does.
    CopyText(school_name, sizeof school_name, person.school_name, sizeof person.school_name,
             kNameChars);
    CopyText(level_name, sizeof level_name, person.level_name, sizeof person.level_name,
             kLevelNameChars);
}

// Builds a person from a referee's few fields and fixed values, so that a referee can be handled
// as a person record. The three remarks, school_name and level_name are not set, so a reused
// record keeps its old ones.
void CPersonRecord::AssignReferee(const CRefereeRecord& referee) {
    CopyText(username, sizeof username, referee.m_sUserName, sizeof referee.m_sUserName,
             kNameChars);
    // Any type other than kRefereeChief gets the second title, and below it the priority 3.
    const char* title = referee.m_nType == kRefereeChief ? "主裁判" : "副裁判";
    CopyText(nickname, sizeof nickname, title, std::strlen(title), kNameChars);
    id = referee.m_nPersonId;
    // Neither value is 1, so IsAdministrator is false for a referee.
    priority = referee.m_nType == kRefereeChief ? 2 : 3;
    headpicid = 1;
    sex = 1;
    status = referee.m_nStatus;
    deskno = referee.m_nDesk;
    watchno = referee.m_nWatchNo;
    seatno = 0;
    opt_a = opt_b = opt_c = 1;
    opt_d = -1;
    ismember = level = 0;
    forbidtype = 0;
    wealth = money = groupid = ip = proxyip = 0;
    networkspeed = 0;
    is_permit_watch = 0;
    gamescore = winnum = losenum = equalnum = 0;
    // With no started games, IsForceExitForbidden is true for a referee.
    break_num = startgame_num = forceexit_num = 0;
    score_level = 0;
    teamid = 0;
    ext_a = ext_b = ext_c = 0;
    online_points = 0;
    ismyfriend = ismydislike = 0;
    link_num = 1;
}

// Tests the top bit of the 16-bit forbidtype, independently of the bits the other predicates read.
bool CPersonRecord::IsChatForbidden() const { return (forbidtype & 0x8000) != 0; }

bool CPersonRecord::IsForceExitForbidden() const {
    // Rule: the counters come from the server; the sum is formed in 64 bits so that no value
    // overflows. A person who has started no game yet may not force an exit.
    int64_t allowed = static_cast<int64_t>(startgame_num) / 25;
    // One forced exit is allowed for every 25 started games, and the added 1 is the exit now asked
    // for. With 50 games allowed is 2: after one earlier exit 2 > 2 is false and the exit is
    // permitted, after two 3 > 2 forbids it. With 24 games the division gives 0, so even the first
    // is forbidden. The 0x1000 bit forbids it whatever the counters say.
    return static_cast<int64_t>(forceexit_num) + 1 > allowed || (forbidtype & 0x1000) != 0;
}

// Both bits must be set: 0x40 or 0x80 alone does not block the nickname, which is why the result
// is compared with the whole mask and not with 0.
bool CPersonRecord::IsNicknameBlocked() const { return (forbidtype & 0xC0) == 0xC0; }

bool CPersonRecord::IsAdministrator() const { return priority == 1; }

// CPersonRecord from the five wire person layouts (offsets are the server's, big-endian).
#include <cstring>

#include "PersonRecord.h"
#include "WireReader.h"

namespace {

// The longest name that fits a 34-byte buffer with its zero. School names use it too, although the
// 256- and 264-byte layouts give them 48 bytes on the wire.
constexpr size_t kNameChars = 33;
// ext_text has 20 bytes: 19 for the text and one for the zero.
constexpr size_t kExtTextChars = 19;

// Bytes 0 to 71 of every layout: id, user name, nickname (each name cut to 33 characters).
void ReadIdentity(CWireReader& in, CPersonRecord& record) {
    record.id = in.U32(0);
    in.Text(4, 34, record.username, sizeof record.username, kNameChars);
    in.Text(38, 34, record.nickname, sizeof record.nickname, kNameChars);
}

// Bytes 72 to 91 of the 256- and 264-byte layouts.
void ReadRanks(CWireReader& in, CPersonRecord& record) {
    record.sex = in.I16(72);
    record.headpicid = in.I16(74);
    record.ismember = in.I16(76);
    record.level = in.I16(78);
    record.priority = in.I16(80);
    record.forbidtype = in.U16(82);
    // money travels before wealth, while the record holds wealth first, so these bytes cannot be
    // copied as one block.
    record.money = in.I32(84);
    record.wealth = in.I32(88);
}

// groupid travels as 32 bits, of which only the low 16 are the group (sign-extended).
int32_t GroupId(CWireReader& in, size_t offset) {
    // 0x0001FFFF is masked to 0xFFFF and becomes -1; 0x00010005 becomes 5. The cast to 16 bits has
    // to come before the widening to int32_t, or the first value would be 65535.
    return static_cast<int16_t>(in.U32(offset) & 0xFFFF);
}

void ReadExtText(CWireReader& in, size_t offset, CPersonRecord& record) {
    in.Text(offset, 20, record.ext_text, sizeof record.ext_text, kExtTextChars);
}

}  // namespace

// This layout has no ext_a to ext_c and no online_points, so a reused record keeps the values it
// had before the call.
void CPersonRecord::AssignNet256(const CNetPerson256& wire) {
    CWireReader in(wire.m_bytes.data(), wire.m_bytes.size());
    ReadIdentity(in, *this);
    ReadRanks(in, *this);
    groupid = GroupId(in, 92);
    in.Text(96, 48, school_name, sizeof school_name, kNameChars);
    ip = in.I32(144);
    proxyip = in.I32(160);
    networkspeed = in.I16(164);
    link_num = in.I32(168);
    break_num = in.I32(172);
    startgame_num = in.I32(176);
    forceexit_num = in.I32(180);
    is_permit_watch = in.I16(188);
    gamescore = in.I32(192);
    winnum = in.I32(196);
    losenum = in.I32(200);
    equalnum = in.I32(204);
    score_level = in.I16(208);
    teamid = in.I32(212);
    status = in.I16(216);
    deskno = in.I16(218);
    seatno = in.I16(220);
    watchno = in.I16(222);
    ext_e = in.I32(224);
    ext_d = in.I32(228);
    ext_f = in.I32(232);
    ReadExtText(in, 236, *this);
    // The nickname check below judges the fields just read, so it has to stay after ReadIdentity
    // and ReadRanks. A nickname of four bytes stays even when blocked. Both names are 34-byte
    // buffers, so the copy takes the terminating zero along. The other four layouts do not make
    // this replacement.
    ismyfriend = ismydislike = 0;

    // A blocked nickname of 5 bytes or more is replaced by the user name.
    if (std::strlen(nickname) >= 5 && IsNicknameBlocked())
        std::memcpy(nickname, username, sizeof nickname);
}

// From groupid on, each field shared with the 256-byte layout sits 8 bytes later: groupid at 100
// instead of 92, ext_text at 244 instead of 236. ext_a to ext_c take up the inserted space, and
// online_points is read as well.
void CPersonRecord::AssignNet264(const CNetPerson264& wire) {
    CWireReader in(wire.m_bytes.data(), wire.m_bytes.size());
    ReadIdentity(in, *this);
    ReadRanks(in, *this);
    ext_a = in.I16(92);
    ext_b = in.I16(94);
    ext_c = in.I16(96);
    groupid = GroupId(in, 100);
    in.Text(104, 48, school_name, sizeof school_name, kNameChars);
    ip = in.I32(152);
    proxyip = in.I32(168);
    networkspeed = in.I16(172);
    link_num = in.I32(176);
    break_num = in.I32(180);
    startgame_num = in.I32(184);
    forceexit_num = in.I32(188);
    online_points = in.I32(192);
    is_permit_watch = in.I16(196);
    gamescore = in.I32(200);
    winnum = in.I32(204);
    losenum = in.I32(208);
    equalnum = in.I32(212);
    score_level = in.I16(216);
    teamid = in.I32(220);
    status = in.I16(224);
    deskno = in.I16(226);
    seatno = in.I16(228);
    watchno = in.I16(230);
    ext_e = in.I32(232);
    ext_d = in.I32(236);
    ext_f = in.I32(240);
    ReadExtText(in, 244, *this);
    ismyfriend = ismydislike = 0;
}

namespace {

// The fields the two 228-byte layouts share; they differ from 116 to 118 and after 214.
void Read228Common(CWireReader& in, CPersonRecord& record) {
    // Neither 228-byte layout sets priority or forbidtype, so those keep what the record held
    // before.
    ReadIdentity(in, record);
    record.sex = in.I16(72);
    record.headpicid = in.I16(74);
    record.ip = in.I32(88);
    record.proxyip = in.I32(104);
    record.networkspeed = in.I16(108);
    record.opt_a = in.I16(110);
    record.opt_b = in.I16(112);
    record.opt_c = in.I16(114);
    record.gamescore = in.I32(120);
    record.winnum = in.I32(124);
    record.losenum = in.I32(128);
    record.equalnum = in.I32(132);
    record.status = in.I16(136);
    record.deskno = in.I16(138);
    record.seatno = in.I16(140);
    record.watchno = in.I16(142);
    record.ext_e = in.I32(144);
    record.ext_d = in.I32(148);
    record.ext_f = in.I32(152);
    ReadExtText(in, 156, record);
    record.groupid = GroupId(in, 176);
    in.Text(180, 34, record.school_name, sizeof record.school_name, kNameChars);
    record.ismyfriend = record.ismydislike = 0;
}

}  // namespace

void CPersonRecord::AssignNet228A(const CNetPerson228A& wire) {
    CWireReader in(wire.m_bytes.data(), wire.m_bytes.size());
    Read228Common(in, *this);
    // Here opt_d comes first and the watch permission follows at 118; in the other 228-byte layout
    // the permission itself is at 116. The sizes are equal, so only the wire type tells the two
    // apart.
    opt_d = in.I16(116);
    is_permit_watch = in.I16(118);
}

void CPersonRecord::AssignNet228B(const CNetPerson228B& wire) {
    CWireReader in(wire.m_bytes.data(), wire.m_bytes.size());
    Read228Common(in, *this);
    is_permit_watch = in.I16(116);
    // These fields follow the school name, which ends at 180 + 34 = 214. The last one, wealth,
    // ends at 224 + 4 = 228, exactly the end of the record. AssignNet228A leaves all four
    // unchanged.
    ismember = in.I16(214);
    level = in.I16(216);
    money = in.I32(220);
    wealth = in.I32(224);
}

void CPersonRecord::AssignNet236(const CNetPerson236& wire) {
    CWireReader in(wire.m_bytes.data(), wire.m_bytes.size());
    ReadIdentity(in, *this);
    sex = in.I16(72);
    headpicid = in.I16(74);
    ip = in.I32(88);
    proxyip = in.I32(104);
    networkspeed = in.I16(108);
    // opt_e is inserted here, so opt_a to opt_c lie 2 bytes later than in the 228-byte layouts.
    opt_e = in.I16(110);
    opt_a = in.I16(112);
    opt_b = in.I16(114);
    opt_c = in.I16(116);
    is_permit_watch = in.I16(118);
    gamescore = in.I32(120);
    winnum = in.I32(124);
    losenum = in.I32(128);
    equalnum = in.I32(132);
    opt_f = in.I16(136);
    // Both counts travel as 16 bits here and are widened with their sign; the 256- and 264-byte
    // layouts send them as 32 bits. With opt_f they move status from 136 to 142.
    forceexit_num = in.I16(138);
    break_num = in.I16(140);
    status = in.I16(142);
    deskno = in.I16(144);
    seatno = in.I16(146);
    watchno = in.I16(148);
    ext_e = in.I32(152);
    ext_d = in.I32(156);
    ext_f = in.I32(160);
    ReadExtText(in, 164, *this);
    groupid = GroupId(in, 184);
    in.Text(188, 34, school_name, sizeof school_name, kNameChars);
    ismyfriend = ismydislike = 0;
}

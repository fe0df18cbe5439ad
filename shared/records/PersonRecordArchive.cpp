// CPersonRecord in the stored-hand archive.
#include "Archive.h"
#include "PersonRecord.h"

namespace {

// The archive order; one list for storing and loading.
void SerializeFields(CArchive& ar, CPersonRecord& r) {
    // The limit of 33 is one less than the 34-byte buffers, so a full name still leaves room for
    // its terminating zero.
    ar.SerializeText(r.username, sizeof r.username, 33);
    ar.SerializeText(r.nickname, sizeof r.nickname, 33);
    // From here on the order is the archive's own, not the struct's: ip and proxyip come before
    // id. Moving, adding or dropping a line would make hands that are already stored load into the
    // wrong fields.
    ar.Serialize(r.ip);
    ar.Serialize(r.proxyip);
    ar.Serialize(r.id);
    ar.Serialize(r.sex);
    ar.Serialize(r.priority);
    ar.Serialize(r.forbidtype);
    ar.Serialize(r.headpicid);
    ar.Serialize(r.ismember);
    ar.Serialize(r.level);
    ar.Serialize(r.wealth);
    ar.Serialize(r.money);
    ar.Serialize(r.ext_a);
    ar.Serialize(r.ext_b);
    ar.Serialize(r.ext_c);
    ar.Serialize(r.groupid);
    ar.Serialize(r.networkspeed);
    ar.Serialize(r.link_num);
    ar.Serialize(r.break_num);
    ar.Serialize(r.startgame_num);
    ar.Serialize(r.forceexit_num);
    ar.Serialize(r.online_points);
    ar.Serialize(r.is_permit_watch);
    ar.Serialize(r.gamescore);
    ar.Serialize(r.winnum);
    ar.Serialize(r.losenum);
    ar.Serialize(r.equalnum);
    ar.Serialize(r.score_level);
    ar.Serialize(r.teamid);
    ar.Serialize(r.status);
    ar.Serialize(r.deskno);
    ar.Serialize(r.seatno);
    ar.Serialize(r.watchno);
    ar.Serialize(r.ismyfriend);
    ar.Serialize(r.ismydislike);
    ar.SerializeText(r.m_sSRemark, sizeof r.m_sSRemark, sizeof r.m_sSRemark - 1);
    ar.SerializeText(r.m_sDRemark, sizeof r.m_sDRemark, sizeof r.m_sDRemark - 1);
    ar.SerializeText(r.m_sCRemark, sizeof r.m_sCRemark, sizeof r.m_sCRemark - 1);
}

}  // namespace

bool CPersonRecord::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        SerializeFields(archive, *this);
        return true;
    }
    // Rule: a truncated or damaged archive loses nothing: the record changes only when every
    // field could be read.
    CPersonRecord loaded = *this;
    // The copy starts from the current record, so fields the list leaves out, such as school_name,
    // opt_a or ext_text, keep their present values after a load.
    SerializeFields(archive, loaded);
    // One test after the last field covers all the reads, since the archive remembers a failure.
    if (archive.IsFailed()) return false;
    *this = loaded;
    return true;
}

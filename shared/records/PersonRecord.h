// CPersonRecord: the game program's record of one person at the table (player, watcher, referee).
#pragma once

#include <cstddef>
#include <cstdint>

#include "NetPerson.h"
#include "Person.h"

class CArchive;
struct CRefereeRecord;

// Status values of a person (the person menu's texts name them).
enum : int16_t {
    kStatusNone = 1,
    kStatusWaiting = 2,
    kStatusAgreed = 3,
    kStatusPlaying = 4,  // a seated player
    kStatusWatching = 5,
};

// A plain record without virtual operations: the table control reads username and nickname and
// the person-list control keeps the pointer, so the layout is fixed byte for byte (372 bytes,
// 4-byte alignment; static_asserts below). Texts are GBK, zero-terminated.
struct CPersonRecord {
    uint32_t id;
    char username[34];
    char nickname[34];
    int16_t sex;
    int16_t headpicid;
    int16_t ismember;
    int16_t level;
    int16_t priority;     // 1 administrator, 2 chief referee, 3 assistant referee
    uint16_t forbidtype;  // restriction bits, see the predicates
    int32_t wealth;
    int32_t money;
    int32_t groupid;
    int32_t ip;
    int32_t proxyip;
    int16_t networkspeed;
    int32_t link_num;
    int32_t break_num;
    int32_t startgame_num;
    int32_t forceexit_num;
    int16_t is_permit_watch;
    int32_t gamescore;
    int32_t winnum;
    int32_t losenum;
    int32_t equalnum;
    int16_t score_level;
    int32_t teamid;
    int16_t status;
    int16_t deskno;
    int16_t seatno;
    int16_t watchno;
    int16_t ext_a;  // server values, kept and archived, not interpreted
    int16_t ext_b;
    int16_t ext_c;
    int32_t online_points;
    char m_sSRemark[40];
    char m_sDRemark[20];
    char m_sCRemark[20];
    char school_name[34];
    char level_name[34];  // at most 19 characters
    int32_t ismyfriend;
    int32_t ismydislike;
    int16_t opt_a;  // server values, kept, not interpreted
    int16_t opt_b;
    int16_t opt_c;
    int16_t opt_d;
    int16_t opt_e;
    int16_t opt_f;
    int32_t ext_d;  // server values, kept, not interpreted
    int32_t ext_e;
    char ext_text[20];
    int32_t ext_f;

    // Every byte zero, then Init's defaults: no field of a new record is left undefined.
    CPersonRecord();

    // The defaults of a new record; fields without a default are left as they are.
    void Init();
    // Copy from the lobby's record, field by field by name.
    void AssignPerson(const PERSON& person);
    // Copy from a wire person layout (already received with its NetToHost). Fields a layout does
    // not carry keep their values; ismyfriend and ismydislike become 0.
    void AssignNet256(const CNetPerson256& wire);
    void AssignNet264(const CNetPerson264& wire);
    void AssignNet228A(const CNetPerson228A& wire);
    void AssignNet236(const CNetPerson236& wire);
    void AssignNet228B(const CNetPerson228B& wire);
    // A referee from the referee list or a referee entering.
    void AssignReferee(const CRefereeRecord& referee);
    // Stores into or loads from a stored-hand archive (the same field order both ways; the
    // server-only fields and school_name, level_name are not archived). A load that runs past
    // the archive's data returns false and leaves the record unchanged.
    bool Serialize(CArchive& archive);

    bool IsChatForbidden() const;
    bool IsForceExitForbidden() const;
    bool IsNicknameBlocked() const;
    bool IsAdministrator() const;
};

static_assert(sizeof(CPersonRecord) == 372,
              "CPersonRecord is 372 bytes for the controls that keep it");
static_assert(alignof(CPersonRecord) == 4, "CPersonRecord has 4-byte alignment");
static_assert(
    offsetof(CPersonRecord, username) == 4 && offsetof(CPersonRecord, nickname) == 38 &&
        offsetof(CPersonRecord, sex) == 72 && offsetof(CPersonRecord, priority) == 80 &&
        offsetof(CPersonRecord, forbidtype) == 82 && offsetof(CPersonRecord, wealth) == 84 &&
        offsetof(CPersonRecord, groupid) == 92 && offsetof(CPersonRecord, networkspeed) == 104 &&
        offsetof(CPersonRecord, link_num) == 108 &&
        offsetof(CPersonRecord, is_permit_watch) == 124 &&
        offsetof(CPersonRecord, gamescore) == 128 && offsetof(CPersonRecord, score_level) == 144 &&
        offsetof(CPersonRecord, teamid) == 148 && offsetof(CPersonRecord, status) == 152 &&
        offsetof(CPersonRecord, watchno) == 158 && offsetof(CPersonRecord, ext_a) == 160 &&
        offsetof(CPersonRecord, ext_c) == 164 && offsetof(CPersonRecord, online_points) == 168 &&
        offsetof(CPersonRecord, m_sSRemark) == 172 && offsetof(CPersonRecord, m_sDRemark) == 212 &&
        offsetof(CPersonRecord, m_sCRemark) == 232 && offsetof(CPersonRecord, school_name) == 252 &&
        offsetof(CPersonRecord, level_name) == 286 && offsetof(CPersonRecord, ismyfriend) == 320 &&
        offsetof(CPersonRecord, ismydislike) == 324 && offsetof(CPersonRecord, opt_a) == 328 &&
        offsetof(CPersonRecord, opt_f) == 338 && offsetof(CPersonRecord, ext_d) == 340 &&
        offsetof(CPersonRecord, ext_e) == 344 && offsetof(CPersonRecord, ext_text) == 348 &&
        offsetof(CPersonRecord, ext_f) == 368,
    "CPersonRecord fields at their fixed offsets");

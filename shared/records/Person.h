// PERSON: the lobby's person record as the lobby interface passes it (284 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

// The game program's type library declares the same record; its generated header includes this
// file and leaves out its own definition, so this is the one definition in the program.
// Texts are GBK and need not be zero-terminated: readers copy them with a bound.
struct PERSON {
    uint32_t id;
    char username[34];
    char nickname[34];
    int16_t sex;
    int16_t priority;
    uint16_t forbidtype;
    int16_t headpicid;
    int16_t ismember;
    int16_t level;
    int32_t wealth;
    int32_t money;
    int16_t groupid;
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
    char m_sSRemark[40];
    char m_sDRemark[20];
    char m_sCRemark[20];
    char school_name[20];
    char level_name[20];
    int16_t ismyfriend;
    int16_t ismydislike;
};

static_assert(sizeof(PERSON) == 284, "PERSON is 284 bytes on the lobby interface");
static_assert(offsetof(PERSON, sex) == 72 && offsetof(PERSON, wealth) == 84 &&
                  offsetof(PERSON, groupid) == 92 && offsetof(PERSON, ip) == 96 &&
                  offsetof(PERSON, networkspeed) == 104 && offsetof(PERSON, link_num) == 108 &&
                  offsetof(PERSON, is_permit_watch) == 124 && offsetof(PERSON, gamescore) == 128 &&
                  offsetof(PERSON, score_level) == 144 && offsetof(PERSON, teamid) == 148 &&
                  offsetof(PERSON, status) == 152 && offsetof(PERSON, m_sSRemark) == 160 &&
                  offsetof(PERSON, m_sDRemark) == 200 && offsetof(PERSON, school_name) == 240 &&
                  offsetof(PERSON, level_name) == 260 && offsetof(PERSON, ismyfriend) == 280,
              "PERSON fields at the type library's offsets");

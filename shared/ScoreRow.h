// ScoreRow: one row of the score list, as the game program hands it to the table control.
#pragma once

#include <cstdint>

// The name is zero-terminated GBK text; the table keeps at most 31 bytes of it, cut at a whole
// character. m_nModeValue is shown only by list modes other than 0 and is 0 in this game.
struct ScoreRow {
    char m_szName[32];
    int32_t m_nHandScore;  // 本局
    int32_t m_nTotal;      // 总分
    int32_t m_nWins;       // 赢
    int32_t m_nLosses;     // 输
    int32_t m_nDraws;      // 平
    int32_t m_nPigScore;   // 拱猪分
    int32_t m_nModeValue;
    int32_t m_nReserved;
};

static_assert(sizeof(ScoreRow) == 64, "ScoreRow is a 64-byte record on the control interface");

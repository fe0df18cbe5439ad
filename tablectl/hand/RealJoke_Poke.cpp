// CRealJoke_Poke: the face of a represented card.
#include "RealJoke_Poke.h"

#include "SortSettings.h"

// Replaces the face lookup for colour 6 alone and leaves grouping and sorting to the value style.
// The range test keeps the column within 0 to 12 and the row within 0 to 3.
CRealJoke_Poke::CRealJoke_Poke() { g_bSortWithColor = 0; }

CCardFace CRealJoke_Poke::GetFace(const card& c) const {
    if (static_cast<int16_t>(c.m_nColor) != 6) return CValue_Seperator_Poke::GetFace(c);
    if (m_nJokeColor >= 0 && m_nJokeColor <= 3 && m_nJokeValue >= 2 && m_nJokeValue <= 14) {
        return CCardFace{EHandSheet::kFaces, static_cast<int16_t>(m_nJokeValue - 2),
                         static_cast<int16_t>(m_nJokeColor)};
    }
    return CCardFace{EHandSheet::kBack, 0, 0};
}

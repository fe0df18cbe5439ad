// Test helper: card names for readable failures.
#include "HandFixture.h"

std::string CardName(const card& c) {
    static const char* const kSuits[] = {"D", "C", "H", "S", "J4:", "J5:"};
    // The range test also guards the array index. C(2, 12) becomes "H12", while a colour without a
    // name keeps its number, so C(-1, 9) becomes "#-1:9".
    std::string name = (c.m_nColor >= 0 && c.m_nColor <= 5)
                           ? std::string(kSuits[c.m_nColor])
                           : "#" + std::to_string(c.m_nColor) + ":";
    return name + std::to_string(c.m_nValue);
}

std::string CardNames(const std::vector<card>& cards) {
    std::string names;
    for (const card& c : cards) names += (names.empty() ? "" : " ") + CardName(c);
    return names;
}

// The window registry of a skin element: pairs of a window to redraw and a window to tell, kept
// in registration order, at most one pair per redraw window. A template over the handle type so
// that the rules are tested without windows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename THandle>
class CWindowPairs {
public:
    struct SPair {
        THandle redraw;
        THandle notify;
    };

    // Registers the pair unless the redraw window is registered already; true when added.
    bool Add(THandle redraw, THandle notify) {
        if (Contains(redraw)) return false;
        m_pairs.push_back(SPair{redraw, notify});
        return true;
    }
    // Appends the pair without the duplicate check (copying another element's windows).
    void Append(THandle redraw, THandle notify) { m_pairs.push_back(SPair{redraw, notify}); }
    // Removes the first pair of the redraw window; false when it is not registered.
    bool Remove(THandle redraw) {
        auto found = std::find_if(m_pairs.begin(), m_pairs.end(),
                                  [&](const SPair& pair) { return pair.redraw == redraw; });
        if (found == m_pairs.end()) return false;
        m_pairs.erase(found);
        return true;
    }
    // Removes every pair in which the window takes part, as either window; the number removed.
    size_t RemoveEverywhere(THandle window) {
        const size_t before = m_pairs.size();
        m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                                     [&](const SPair& pair) {
                                         return pair.redraw == window || pair.notify == window;
                                     }),
                      m_pairs.end());
        return before - m_pairs.size();
    }
    bool Contains(THandle redraw) const {
        return std::any_of(m_pairs.begin(), m_pairs.end(),
                           [&](const SPair& pair) { return pair.redraw == redraw; });
    }
    bool ContainsPair(const SPair& wanted) const {
        return std::any_of(m_pairs.begin(), m_pairs.end(), [&](const SPair& pair) {
            return pair.redraw == wanted.redraw && pair.notify == wanted.notify;
        });
    }
    void Clear() { m_pairs.clear(); }
    bool IsEmpty() const { return m_pairs.empty(); }
    size_t Size() const { return m_pairs.size(); }
    // A copy of the pairs: what a refresh walks, so that handlers that register or remove
    // windows while being told do not disturb the walk.
    std::vector<SPair> Snapshot() const { return m_pairs; }
    const std::vector<SPair>& Pairs() const { return m_pairs; }

private:
    std::vector<SPair> m_pairs;
};

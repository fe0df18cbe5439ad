// Load or reload of a magic action's movie.
#include "MoviePlayChoice.h"

#include "GbkText.h"

namespace {

// Folds ASCII letters only, independent of the locale.
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SamePath(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    size_t i = 0;
    while (i < a.size()) {
        // The second byte of a GBK character can equal an ASCII letter. Folding it would make
        // different characters match, so pairs are compared exactly.
        const size_t n = GbkCharLength(std::string_view(a).substr(i));
        if (n == 2) {
            if (a.compare(i, 2, b, i, 2) != 0) return false;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
        i += n;
    }
    return true;
}

}  // namespace

EMovieStart ChooseMovieStart(const std::string& currentMovie, const std::string& path) {
    // The same path in another letter case still counts as the current movie.
    return SamePath(currentMovie, path) ? EMovieStart::kReload : EMovieStart::kLoad;
}

std::string MovieTip(const char* tip) {
    return tip == nullptr ? std::string() : GbkTruncate(tip, kMaxTipBytes);
}

// Fuzz target of the stored hand loader: any bytes load as a whole hand or fail as truncated or
// damaged without touching the target; a loaded hand stores and loads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Archive.h"
#include "HandStorage.h"
#include "StoredHandFile.h"
#include "TractorHandStorage.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Loads data into a target that already holds one play; checks what a load may leave.
template <typename TStorage>
void LoadAndCheck(const uint8_t* data, size_t size) {
    TStorage target;
    target.m_plays.resize(1);
    CArchive in(data, size, kStoredHandSizeCap);
    if (!target.Serialize(in)) {
        Check(in.GetFailure() != EArchiveFailure::kNone);
        Check(target.m_plays.size() == 1 && target.m_persons.empty() && target.m_sTitle.empty());
        return;
    }
    Check(!in.IsFailed());
    // Storing what was loaded and loading it again gives the same stored bytes (texts longer
    // than a person's fields are cut on the first load, so the first bytes may differ).
    target.m_plays.erase(target.m_plays.begin());
    CArchive out;
    target.Serialize(out);
    TStorage again;
    CArchive reread(out.GetBuffer().data(), out.GetBuffer().size(), kStoredHandSizeCap);
    Check(again.Serialize(reread) && reread.GetRemaining() == 0);
    CArchive outAgain;
    again.Serialize(outAgain);
    Check(outAgain.GetBuffer() == out.GetBuffer());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kStoredHandSizeCap) return 0;
    LoadAndCheck<CHandStorage>(data, size);
    LoadAndCheck<CTractorHandStorage>(data, size);
    CHandStorage persons;
    CArchive in(data, size, kStoredHandSizeCap);
    persons.SerializePersons(in);
    // The file loader's result says the same as the archive.
    CHandStorage viaLoader;
    CArchive direct(data, size, kStoredHandSizeCap);
    CHandStorage viaArchive;
    const bool loaded = viaArchive.Serialize(direct);
    const EStoredHandResult result =
        LoadStoredHand(std::vector<uint8_t>(data, data + size), viaLoader);
    Check(loaded == (result == EStoredHandResult::kOk));
    if (!loaded)
        Check((direct.GetFailure() == EArchiveFailure::kDamaged) ==
              (result == EStoredHandResult::kDamaged));
    return 0;
}

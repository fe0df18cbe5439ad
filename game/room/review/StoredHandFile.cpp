// Stored hand files: bounded whole-file reads and writes through a temporary file.
#include "StoredHandFile.h"

#include <cstdio>
#include <memory>

#include "Archive.h"
#include "FileReplace.h"
#include "HandStorage.h"

namespace {

struct CFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CFile = std::unique_ptr<std::FILE, CFileCloser>;

// Beside the chosen file, so that the final move stays on one volume.
std::string TemporaryPathFor(const std::string& path) { return path + ".saving"; }

}  // namespace

EStoredHandResult ReadStoredHandFile(const std::string& path, std::vector<uint8_t>& data) {
    data.clear();
    CFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return EStoredHandResult::kCannotOpen;
    // Rule: a file above the cap is refused before anything of it is read; reading one byte more
    // than the cap tells, without trusting a size that the file could change meanwhile.
    std::vector<uint8_t> buffer(kStoredHandSizeCap + 1);
    const size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (std::ferror(file.get())) return EStoredHandResult::kCannotOpen;
    if (read > kStoredHandSizeCap) return EStoredHandResult::kTooLarge;
    buffer.resize(read);
    data.swap(buffer);
    return EStoredHandResult::kOk;
}

EStoredHandResult LoadStoredHand(const std::vector<uint8_t>& data, CHandStorage& storage) {
    if (data.size() > kStoredHandSizeCap) return EStoredHandResult::kTooLarge;
    CArchive archive(data.data(), data.size(), kStoredHandSizeCap);
    if (storage.Serialize(archive)) return EStoredHandResult::kOk;
    return archive.GetFailure() == EArchiveFailure::kDamaged ? EStoredHandResult::kDamaged
                                                             : EStoredHandResult::kTruncated;
}

EStoredHandResult LoadStoredHandFile(const std::string& path, CHandStorage& storage) {
    std::vector<uint8_t> data;
    const EStoredHandResult read = ReadStoredHandFile(path, data);
    if (read != EStoredHandResult::kOk) return read;
    return LoadStoredHand(data, storage);
}

std::vector<uint8_t> StoreHand(CHandStorage& storage) {
    CArchive archive;
    storage.Serialize(archive);
    return archive.GetBuffer();
}

EStoredHandResult WriteStoredHandFile(const std::string& path, const std::vector<uint8_t>& data) {
    const std::string temporary = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return EStoredHandResult::kCannotWrite;
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // Rule: the close is part of the write (buffered bytes reach the disk there).
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || !ReplaceFileWith(temporary, path)) {
        std::remove(temporary.c_str());
        return EStoredHandResult::kCannotWrite;
    }
    return EStoredHandResult::kOk;
}

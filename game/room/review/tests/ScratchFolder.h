// CScratchFolder: a fresh folder below the temporary folder for one test's files, removed with
// the object (read-only files included).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Empties and recreates a named folder when built, gives paths below it, and removes it at the end
// of its life. Two live objects must not share a name, since the second would wipe the first one's
// files.
class CScratchFolder {
public:
    explicit CScratchFolder(const std::string& name)
        : m_folder(std::filesystem::temp_directory_path() / name) {
        // Files left by an interrupted run would otherwise be counted by FileCount.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    ~CScratchFolder() {
        std::error_code ignored;
        // Visits direct entries, not those of subfolders. Some platforms may refuse to delete a
        // read-only file, so the permissions come first.
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_folder, ignored);
    }
    // A copy's destructor would remove the folder while the other object still used it.
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_folder),
                                                 std::filesystem::directory_iterator()));
    }

    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty list, the same as an empty file.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_folder;
};

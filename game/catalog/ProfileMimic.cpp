// CProfileMimic: the line scan of a profile file.
#include "ProfileMimic.h"

#include <cstring>
#include <string_view>

namespace {

// Answers profile reads from texts in memory, scanning the text again on each read.
// ReadProfileValue picks the text by path, FindValue walks its lines, and Trim and SameName decide
// what matches. The helpers pass views into the stored string, so the value is first copied when
// it goes into the caller's buffer.
std::string_view Trim(std::string_view text) {
    // The carriage return counts as a blank because lines are split at the newline alone, which
    // leaves it at the end of CRLF lines.
    const char* blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::string_view();
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, const char* b) {
    const size_t length = std::strlen(b);
    if (a.size() != length) return false;
    for (size_t i = 0; i < length; ++i) {
        char x = a[i], y = b[i];
        // Only A to Z are folded, so other bytes must match exactly, whatever the locale.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The first value of key in section, or false.
bool FindValue(std::string_view text, const char* section, const char* key,
               std::string_view& value) {
    bool inSection = false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline is still read; start then becomes size + 1, which ends the
        // loop.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() == '[') {
            const size_t close = line.find(']');
            // A header without its closing bracket matches nothing and also ends the section
            // before it.
            inSection = close != std::string_view::npos &&
                        SameName(Trim(line.substr(1, close - 1)), section);
            continue;
        }
        // The first equals sign splits the line, so "a=b=c" gives key "a" and value "b=c".
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        if (SameName(Trim(line.substr(0, equals)), key)) {
            value = Trim(line.substr(equals + 1));
            return true;
        }
    }
    return false;
}

}  // namespace

void CProfileMimic::AddFile(const std::string& path, const std::string& text) {
    m_files[path] = text;
}

size_t CProfileMimic::ReadProfileValue(const char* section, const char* key, char* buffer,
                                       size_t bufferSize, const char* file) {
    if (buffer == nullptr || bufferSize == 0) return 0;
    // Terminating the buffer before the other checks means that each later failure leaves an empty
    // string.
    buffer[0] = '\0';
    if (section == nullptr || key == nullptr || file == nullptr) return 0;
    const auto found = m_files.find(file);
    std::string_view value;
    if (found == m_files.end() || !FindValue(found->second, section, key, value)) return 0;
    // bufferSize is at least 1 here, so the subtraction cannot wrap around. A 10-byte buffer takes
    // up to 9 bytes of the value.
    const size_t length = value.size() < bufferSize - 1 ? value.size() : bufferSize - 1;
    // An empty value may be a view with a null data pointer, which must not reach memcpy.
    if (length > 0) std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return length;
}

bool CProfileMimic::FileExists(const std::string& path) { return m_files.count(path) != 0; }

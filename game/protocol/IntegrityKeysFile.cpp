// Parser of the protocol settings file: the strict ini subset described in IntegrityKeysFile.h.
#include "IntegrityKeysFile.h"

#include <fstream>
#include <sstream>

namespace {

// Turns the text of a settings file into the four integrity values, or into one reason for
// refusal. LoadIntegrityKeysFile reads the file and passes its text to ParseIntegrityKeys, which
// goes line by line, tracks the current section and hands each key's value to StoreKey, which
// picks the tag or the constant parser. Values gather in a local copy that is handed over after
// all four keys were seen, so a failure leaves the caller's keys as they were.
constexpr const char* kSection = "integrity";
// The position in this list is the index that StoreKey switches on and that seen[] uses, so a
// change of order must be made in both places.
constexpr const char* kKeyNames[] = {"header_tag", "shared_constant", "opening_constant",
                                     "closing_constant"};
constexpr int kKeyCount = 4;
// Larger than any real settings file; a bigger file is not ours.
constexpr std::streamoff kMaxFileBytes = 64 * 1024;

std::string Trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::string();
    size_t end = s.find_last_not_of(" \t");
    return s.substr(begin, end - begin + 1);
}

bool ParseTag(const std::string& value, std::array<uint8_t, 4>& tag) {
    if (value.size() != tag.size()) return false;
    for (size_t i = 0; i < tag.size(); ++i) {
        // Unsigned, so a byte above 0x7F compares as greater than '~' and is refused.
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < '!' || c > '~') return false;
        tag[i] = c;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseConstant(const std::string& value, uint32_t& out) {
    uint64_t result = 0;
    // A bare "0x" has size 2, falls to the decimal branch and is refused there for its leading
    // zero.
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        // Ten characters are the prefix and 8 digits, at most 0xFFFFFFFF, so this branch needs no
        // range check.
        if (value.size() > 10) return false;
        for (size_t i = 2; i < value.size(); ++i) {
            int digit = HexDigit(value[i]);
            if (digit < 0) return false;
            result = result * 16 + static_cast<uint64_t>(digit);
        }
    } else {
        // Ten decimal digits reach at most 9999999999, which the 64-bit result holds until the
        // range check below. "0" passes, "007" does not.
        if (value.empty() || value.size() > 10 || (value[0] == '0' && value.size() > 1))
            return false;
        for (char c : value) {
            if (c < '0' || c > '9') return false;
            result = result * 10 + static_cast<uint64_t>(c - '0');
        }
        if (result > 0xFFFFFFFFull) return false;
    }
    out = static_cast<uint32_t>(result);
    return true;
}

// A false return may leave a tag half written, which is harmless because the caller passes its
// local copy and gives up.
bool StoreKey(int index, const std::string& value, CIntegrityKeys& keys) {
    switch (index) {
        case 0:
            return ParseTag(value, keys.m_headerTag);
        case 1:
            return ParseConstant(value, keys.m_nSharedConstant);
        case 2:
            return ParseConstant(value, keys.m_nOpeningConstant);
        default:
            return ParseConstant(value, keys.m_nClosingConstant);
    }
}

}  // namespace

bool ParseIntegrityKeys(const std::string& text, CIntegrityKeys& keys, std::string& error) {
    CIntegrityKeys parsed;
    bool seen[kKeyCount] = {};
    bool inSection = false, sectionSeen = false, anySection = false;

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        return false;
    };

    while (std::getline(lines, line)) {
        ++lineNumber;
        // A UTF-8 byte order mark would otherwise hide the '[' of a header on the first line.
        if (lineNumber == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        // getline removes only the '\n', so a CRLF file still has its '\r' here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Must be taken before Trim removes the evidence.
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // An indented line continues the previous value for other ini readers (the practice
        // server's among them); refusing it keeps both readers in agreement.
        if (indented) return fail("indented line");

        if (line[0] == '[') {
            if (line.back() != ']') return fail("malformed section header");
            std::string name = Trim(line.substr(1, line.size() - 2));
            anySection = true;
            inSection = name == kSection;
            if (inSection) {
                if (sectionSeen) return fail("the integrity section appears twice");
                sectionSeen = true;
            }
            continue;
        }

        // The first '=' splits the line, so "header_tag = A=BC" gives the value "A=BC".
        size_t equals = line.find('=');
        if (equals == std::string::npos) return fail("expected key = value");
        if (!anySection) return fail("key outside any section");
        // Keys of other sections are skipped only here, so their lines must still contain an '='.
        if (!inSection) continue;

        std::string key = Trim(line.substr(0, equals));
        std::string value = Trim(line.substr(equals + 1));
        int index = -1;
        for (int i = 0; i < kKeyCount; ++i) {
            if (key == kKeyNames[i]) index = i;
        }
        if (index < 0) return fail("unknown key in the integrity section");
        if (seen[index]) return fail("a key of the integrity section appears twice");
        if (!StoreKey(index, value, parsed))
            return fail(index == 0 ? "the header tag must be four characters from '!' to '~'"
                                   : "a constant must be 0x and 1 to 8 hex digits or a 32-bit "
                                     "decimal number");
        seen[index] = true;
    }

    if (!sectionSeen) {
        error = "no [integrity] section";
        return false;
    }
    for (int i = 0; i < kKeyCount; ++i) {
        if (!seen[i]) {
            error = std::string("missing key '") + kKeyNames[i] + "' in [integrity]";
            return false;
        }
    }
    keys = parsed;
    return true;
}

bool LoadIntegrityKeysFile(const std::string& path, CIntegrityKeys& keys, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    // Exactly 65536 bytes still pass.
    if (static_cast<std::streamoff>(text.size()) > kMaxFileBytes) {
        error = path + ": too large for a settings file";
        return false;
    }
    if (!ParseIntegrityKeys(text, keys, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Reads inventory.txt and the grammar of its "expected" column.
#include "Inventory.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Turns the text inventory into lines of five trimmed fields and parses the small values in the
// expected column. ReadInventory gathers malformed lines in m_errors and carries on, so one bad
// line does not hide the others. The size and colour parsers resolve "@id" through a callback,
// which keeps this code independent of the resource library that holds the string.
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Accepts "120" as it stands, or "@147" as the number that stringValue gives for id 147; an empty
// side is rejected.
bool ParseSide(const std::string& text, const std::function<long(int)>& stringValue, long& value) {
    if (text.empty()) return false;
    if (text[0] == '@') {
        if (!IsDecimalNumber(text.substr(1))) return false;
        value = stringValue(std::atoi(text.c_str() + 1));
        return true;
    }
    if (!IsDecimalNumber(text)) return false;
    value = std::atol(text.c_str());
    return true;
}

}  // namespace

std::vector<CInventoryLine> CInventory::Select(const std::string& library,
                                               const std::string& kind) const {
    std::vector<CInventoryLine> out;
    for (const CInventoryLine& line : m_lines) {
        // An empty kind selects the library's lines of every kind, in file order.
        if (line.m_strLibrary == library && (kind.empty() || line.m_strKind == kind))
            out.push_back(line);
    }
    return out;
}

CInventory ReadInventory(const std::string& path) {
    CInventory inventory;
    std::ifstream file(path);
    if (!file) {
        inventory.m_errors.push_back("cannot open " + path);
        return inventory;
    }
    std::string text;
    int number = 0;
    while (std::getline(file, text)) {
        // Counted before blank lines and comments are skipped, so the number matches the file.
        ++number;
        std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream stream(trimmed);
        std::string field;
        while (std::getline(stream, field, '|')) fields.push_back(Trim(field));
        // Library, kind and name must be filled in. A line ending in "|" yields no fifth field,
        // because getline returns nothing after the last separator, so it is reported too.
        if (fields.size() != 5 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
            inventory.m_errors.push_back("line " + std::to_string(number) + ": not five fields");
            continue;
        }
        inventory.m_lines.push_back(
            {number, fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return inventory;
}

bool IsDecimalNumber(const std::string& text) {
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    // Rejects an empty text and a lone "-".
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream stream(text);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

std::string WordValue(const std::vector<std::string>& words, const std::string& key) {
    for (const std::string& word : words) {
        // Matching the "=" as well keeps the key "count" from accepting "counter=3"; the first
        // match wins.
        if (word.compare(0, key.size() + 1, key + "=") == 0) return word.substr(key.size() + 1);
    }
    return std::string();
}

bool ParseSize(const std::string& text, const std::function<long(int)>& stringValue, long& width,
               long& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // Width may already be written when the height fails, so use neither after false.
    return ParseSide(text.substr(0, x), stringValue, width) &&
           ParseSide(text.substr(x + 1), stringValue, height);
}

bool ParsePoint(const std::string& text, int& x, int& y) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    std::string left = text.substr(0, comma), right = text.substr(comma + 1);
    // Both halves are checked first, so x and y stay untouched on failure.
    if (!IsDecimalNumber(left) || !IsDecimalNumber(right)) return false;
    x = std::atoi(left.c_str());
    y = std::atoi(right.c_str());
    return true;
}

bool ParseColour(const std::string& text, const std::function<long(int)>& stringValue,
                 unsigned long& colorref) {
    if (text.size() == 7 && text[0] == '#') {
        unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
        // COLORREF keeps red in the low byte: "#C80000" becomes 0x0000C8.
        colorref = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        return true;
    }
    if (text.size() > 1 && text[0] == '@' && IsDecimalNumber(text.substr(1))) {
        colorref = static_cast<unsigned long>(stringValue(std::atoi(text.c_str() + 1)));
        return true;
    }
    return false;
}

// Reads inventory.txt, the list of everything the program reads from its resource libraries and
// image folders, and the small grammar of its "expected" column.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CInventoryLine {
    int m_nLine = 0;  // line number in the file, for failure messages
    std::string m_strLibrary;
    std::string m_strKind;
    std::string m_strName;
    std::string m_strExpected;
    std::string m_strMeaning;
};

struct CInventory {
    std::vector<CInventoryLine> m_lines;
    std::vector<std::string> m_errors;  // lines that do not have the five fields

    std::vector<CInventoryLine> Select(const std::string& library, const std::string& kind) const;
};

CInventory ReadInventory(const std::string& path);

// True when the whole text is a decimal number (what the project's own skins write).
bool IsDecimalNumber(const std::string& text);

// The words of an expected column, and the value of the word "key=value" (empty when absent).
std::vector<std::string> SplitWords(const std::string& text);
std::string WordValue(const std::vector<std::string>& words, const std::string& key);

// A size "WxH" in which each side is a number or @id (the value of string id, looked up through
// stringValue). Returns false when the text is not such a size.
bool ParseSize(const std::string& text, const std::function<long(int)>& stringValue, long& width,
               long& height);

// A point "x,y" and a colour "#RRGGBB" or "@id" (a COLORREF string); false when malformed.
bool ParsePoint(const std::string& text, int& x, int& y);
bool ParseColour(const std::string& text, const std::function<long(int)>& stringValue,
                 unsigned long& colorref);

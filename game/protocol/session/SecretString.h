// CSecretString: a text that must not stay behind in memory (the proxy password): every byte it
// held is overwritten before its memory is reused or given back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "WipeBytes.h"

// Copies are secrets of their own. A move copies and wipes its source: a short text lives inside
// the string object, where a plain move would leave it.
class CSecretString {
public:
    CSecretString() = default;
    explicit CSecretString(std::string_view text) { Assign(text); }
    CSecretString(const CSecretString& other) { Assign(other.m_text); }
    CSecretString(CSecretString&& other);
    CSecretString& operator=(const CSecretString& other);
    CSecretString& operator=(CSecretString&& other);
    ~CSecretString() { Wipe(); }

    // Replaces the text; the old one is wiped first, so a buffer that has to grow is given back
    // empty.
    void Assign(std::string_view text);
    void Wipe();

    // For passing on (IOrvSock::SetProxyAuth); never copy it into a plain string.
    const std::string& Get() const { return m_text; }
    size_t Size() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }

private:
    std::string m_text;
};

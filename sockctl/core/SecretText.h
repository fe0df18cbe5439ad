// A proxy credential held in memory: never copied implicitly, zeroed when wiped or destroyed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "WipeBytes.h"

class CSecretText {
public:
    CSecretText() = default;
    CSecretText(const char* text, size_t length) { Assign(text, length); }
    ~CSecretText() { Wipe(); }
    CSecretText(const CSecretText&) = delete;
    CSecretText& operator=(const CSecretText&) = delete;
    CSecretText(CSecretText&& other) noexcept;
    CSecretText& operator=(CSecretText&& other) noexcept;

    // Replaces the text; the old one is wiped first.
    void Assign(const char* text, size_t length);
    void Wipe();
    bool IsEmpty() const { return m_bytes.empty(); }
    size_t Length() const { return m_bytes.size(); }
    const char* Data() const { return m_bytes.data(); }

private:
    std::vector<char> m_bytes;  // sized once per Assign, so no stray copies are left behind
};

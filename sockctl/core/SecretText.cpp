// Wiping of credentials.
#include "SecretText.h"

#include <utility>

CSecretText::CSecretText(CSecretText&& other) noexcept : m_bytes(std::move(other.m_bytes)) {}

CSecretText& CSecretText::operator=(CSecretText&& other) noexcept {
    if (this != &other) {
        Wipe();
        m_bytes = std::move(other.m_bytes);
    }
    return *this;
}

void CSecretText::Assign(const char* text, size_t length) {
    Wipe();
    m_bytes.assign(text, text + length);
}

void CSecretText::Wipe() {
    if (!m_bytes.empty()) WipeBytes(m_bytes.data(), m_bytes.size());
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

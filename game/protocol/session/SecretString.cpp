// CSecretString: wiping before every change and at the end.
#include "SecretString.h"

CSecretString::CSecretString(CSecretString&& other) {
    Assign(other.m_text);
    other.Wipe();
}

CSecretString& CSecretString::operator=(const CSecretString& other) {
    if (this != &other) Assign(other.m_text);
    return *this;
}

CSecretString& CSecretString::operator=(CSecretString&& other) {
    if (this != &other) {
        Assign(other.m_text);
        other.Wipe();
    }
    return *this;
}

void CSecretString::Assign(std::string_view text) {
    Wipe();
    m_text.assign(text.data(), text.size());
}

void CSecretString::Wipe() {
    // Every byte ever written lies below the size: each change starts with a wipe.
    if (!m_text.empty()) WipeBytes(&m_text[0], m_text.size());
    m_text.clear();
}

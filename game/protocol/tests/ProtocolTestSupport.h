// Test helpers: the tests' own integrity keys, a clean protocol state, hex text, a recording
// notice.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "IntegrityKeys.h"
#include "InvalidValueNotice.h"
#include "ProtocolState.h"

// Test values only: tag "TEST", shared 0x11223344, opening 0x55667788, closing 0x99AABBCC.
inline CIntegrityKeys TestKeys() {
    CIntegrityKeys keys;
    keys.m_headerTag = {'T', 'E', 'S', 'T'};
    keys.m_nSharedConstant = 0x11223344u;
    keys.m_nOpeningConstant = 0x55667788u;
    keys.m_nClosingConstant = 0x99AABBCCu;
    return keys;
}

// Every framing test starts from a fresh process state with the test keys.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallIntegrityKeys(TestKeys());
        ResetProtocolState();
    }
};

inline std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const uint8_t* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    return hex;
}

class CRecordingNotice : public IInvalidValueNotice {
public:
    void ShowInvalidValue(EInvalidValue kind, int value) override {
        m_calls.emplace_back(kind, value);
    }
    std::vector<std::pair<EInvalidValue, int>> m_calls;
};

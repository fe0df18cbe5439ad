// The integrity constants shared with the game server, and the process-wide copy the framing uses.
#pragma once

#include <array>
#include <cstdint>

// The four values that make a table message genuine. They are the server's keys: they come from
// the protocol settings file (IntegrityKeysFile.h), never from the program text.
struct CIntegrityKeys {
    std::array<uint8_t, 4>
        m_headerTag{};  // four printable characters, last 4 bytes of the header digest block
    uint32_t m_nSharedConstant = 0;   // both body-digest kinds
    uint32_t m_nOpeningConstant = 0;  // fixed-signed digest, first word after the body
    uint32_t m_nClosingConstant = 0;  // fixed-signed digest, last word
};

// Start-up installs the keys read from the settings file before any frame is built or checked;
// tests install their own.
void InstallIntegrityKeys(const CIntegrityKeys& keys);
bool HasIntegrityKeys();
// The installed keys. Building or checking a frame before InstallIntegrityKeys is a programmer
// error (asserted); the keys are then all zero and no frame would match the server's.
const CIntegrityKeys& GetIntegrityKeys();

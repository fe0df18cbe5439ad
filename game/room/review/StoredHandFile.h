// Reading a stored hand from its whole file and writing one from a whole buffer, each step with
// the failure it met.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CHandStorage;

enum class EStoredHandResult {
    kOk,
    kCannotOpen,   // missing or unreadable file
    kTooLarge,     // above kStoredHandSizeCap: refused unread
    kTruncated,    // ends before the hand does
    kDamaged,      // holds values no stored hand has
    kCannotWrite,  // the folder, a temporary file beside the target, or the target refused
};

// The whole file (at most kStoredHandSizeCap bytes) into data.
EStoredHandResult ReadStoredHandFile(const std::string& path, std::vector<uint8_t>& data);
// Loads a stored hand from data into storage (CHandStorage::Serialize; storage changes only on
// success). Bytes after a complete hand are ignored.
EStoredHandResult LoadStoredHand(const std::vector<uint8_t>& data, CHandStorage& storage);
// Both steps.
EStoredHandResult LoadStoredHandFile(const std::string& path, CHandStorage& storage);
// The stored hand's bytes.
std::vector<uint8_t> StoreHand(CHandStorage& storage);
// Writes data to a temporary file beside path, which replaces path only when every byte was
// written and the file closed: a failed write leaves an existing file as it was.
EStoredHandResult WriteStoredHandFile(const std::string& path, const std::vector<uint8_t>& data);

// Bounded reads of the lobby's text buffers: no terminator is assumed, no GBK character is split.
#pragma once

#include <cstddef>
#include <string>

#include "GameStr.h"
#include "SecretString.h"

// The text in a buffer of size bytes: up to the first zero byte, or the whole buffer when it has
// none; a text that fills the whole buffer is cut at its last complete GBK character (a lone lead
// byte at the end is dropped). A null buffer reads as empty.
std::string ReadLobbyText(const char* buffer, size_t size);
// The length of that text.
size_t LobbyTextLength(const char* buffer, size_t size);
std::string ReadGameStr(const GAMESTR* text);
// The same text read straight into a secret (the proxy password): no plain copy is made.
CSecretString ReadGameSecret(const GAMESTR* text);
std::string ReadBigGameStr(const BIG_GAMESTR* text);

// The first at most maxBytes bytes of text, cut at a GBK character boundary.
std::string CutGbkText(const std::string& text, size_t maxBytes);

// A text picture of what the application object holds, for the diagnostics file.
//
// When the environment variable TARVEK_GAME_STATE_FILE names a file, the program writes this text
// there when the lobby shows the window and again at its end; the test lobby reads it back to see
// what crossed the process boundary. One "key=value" per line; texts are written as hex bytes so
// that GBK arrives byte for byte. The proxy password is never written, only its length.
#pragma once

#include <map>
#include <string>

#include "LobbySettings.h"

constexpr const char* kStateFileVariable = "TARVEK_GAME_STATE_FILE";

// phase names the moment ("show", "exit"); extra lines (key=value) are appended as given.
std::string DescribeLobbySettings(const CLobbySettings& settings, const std::string& phase,
                                  const std::map<std::string, std::string>& extra = {});

// The lines of such a text as a map; texts stay hex (HexText turns them back).
std::map<std::string, std::string> ParseLobbySettingsDump(const std::string& text);
std::string HexText(const std::string& text);
// The bytes of a hex text; empty when it is not hex.
std::string TextFromHex(const std::string& hex);

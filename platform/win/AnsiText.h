// Conversions between the ANSI code page (GBK in this program) and UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring AnsiToWide(std::string_view text);
std::string WideToAnsi(std::wstring_view text);

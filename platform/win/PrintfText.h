// PrintfText: a printf-style text of at most 511 bytes as a string (longer ones are cut).
#pragma once

#include <string>

std::string PrintfText(const char* format, ...) __attribute__((format(printf, 1, 2)));

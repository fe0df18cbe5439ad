// PrintfText: a printf-style text as a string.
#include "PrintfText.h"

#include <cstdarg>
#include <cstdio>

std::string PrintfText(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Reporting of failed TARVEK_ASSERT checks.
#include "TarvekAssert.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

// Formats one line, cut at 511 characters, sends it to the debugger on Windows and to stderr on
// every platform, then aborts unless NDEBUG is defined.
void TarvekAssertFailed(const char* expression, const char* file, int line) {
    char report[512];
    std::snprintf(report, sizeof report, "assertion failed: %s (%s:%d)\n", expression, file, line);
#ifdef _WIN32
    OutputDebugStringA(report);
#endif
    std::fputs(report, stderr);
#ifndef NDEBUG
    std::abort();
#endif
}

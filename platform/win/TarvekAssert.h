// TARVEK_ASSERT: the project's one assert for programmer errors (never for bad outside input).
#pragma once

// Reports the failed expression with its place to the debugger output (stderr off Windows).
// Debug builds then stop the program; release builds carry on after the report.
void TarvekAssertFailed(const char* expression, const char* file, int line);

#define TARVEK_ASSERT(expression) \
    ((expression) ? static_cast<void>(0) : TarvekAssertFailed(#expression, __FILE__, __LINE__))

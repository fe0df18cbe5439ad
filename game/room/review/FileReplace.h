// Replacing a file by another in one step (the platform's own call).
#pragma once

#include <string>

// Moves source over target (created or replaced) and gives true; false, and both files as they
// were, when the target is read-only or the move fails. Paths are in the ANSI code page.
bool ReplaceFileWith(const std::string& source, const std::string& target);

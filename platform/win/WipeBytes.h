// Overwriting secrets (passwords, credentials) in memory before it is reused or given back.
#pragma once

#include <cstddef>

// Overwrites count bytes at data with zeros in a way the optimiser keeps.
void WipeBytes(void* data, size_t count);

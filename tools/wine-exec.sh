#!/usr/bin/env bash
# CTest's emulator for the win tree: runs one Windows test program under Wine, in a Wine
# environment of its own (tools/with-wine.sh: prefix, registry, display), so that CTest can run
# the test programs side by side.
exec "$(dirname "$0")/with-wine.sh" wine "$@"

#!/usr/bin/env bash
# Configures the Windows tree build/win once (MinGW-w64, Release) and builds the named targets;
# the logs go to LOG_DIR, and a failure prints the end of the failing one.
#   tools/build-win.sh LOG_DIR JOBS TARGET ...
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 3 ] || { echo "usage: tools/build-win.sh LOG_DIR JOBS TARGET ..." >&2; exit 2; }
log_dir=$1 jobs=$2
shift 2
mkdir -p build "$log_dir"
if [ ! -f build/win/build.ninja ]; then
  cmake -S . -B build/win -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release >"$log_dir/configure.log" 2>&1 ||
    { cat "$log_dir/configure.log"; exit 1; }
fi
cmake --build build/win -j "$jobs" --target "$@" >"$log_dir/build.log" 2>&1 ||
  { tail -n 40 "$log_dir/build.log"; exit 1; }

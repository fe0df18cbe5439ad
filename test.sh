#!/usr/bin/env bash
# Checks the formatting, builds every tree with warnings as errors and runs every test: native
# (ASan + UBSan), Windows under Wine, and fuzzers. Installs what it needs first. Exits non-zero
# when the formatting differs or any build or test fails.
#   JOBS=N ./test.sh    parallel build and test jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")"

jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "test.sh: JOBS must be a positive number, not '$jobs'" >&2; exit 2; }
tools/setup.sh

echo "== checking the formatting (clang-format, root .clang-format)"
# Every tracked C and C++ source; the files that differ are listed and the run fails.
unformatted=$({ git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' |
  xargs -0 -r -n 32 -P "$jobs" clang-format --dry-run -Werror 2>&1 || true; } |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "not formatted (run clang-format -i on them):"
  sed 's/^/  /' <<<"$unformatted"
  exit 1
fi

configure() {  # configure TREE [CMAKE ARGS ...]
  local tree=$1
  shift
  cmake -S . -B "build/$tree" -G Ninja -Wno-dev -DTARVEK_WERROR=ON "$@" >"build/$tree.configure.log" 2>&1 ||
    { cat "build/$tree.configure.log"; return 1; }
}

mkdir -p build
echo "== building the native tree (AddressSanitizer, UBSan)"
configure native -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTARVEK_SANITIZE=ON
cmake --build build/native -j "$jobs"

echo "== building the Windows tree (MinGW-w64)"
configure win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/win -j "$jobs"

echo "== building the fuzz tree (clang, libFuzzer)"
configure fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTARVEK_FUZZ=ON
cmake --build build/fuzz -j "$jobs"

status=0
echo "== native tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/native -j "$jobs" --output-on-failure --no-tests=error || status=1
echo "== Windows tests under Wine"
# Side by side: each test program runs in a Wine environment of its own (prefix and display).
ctest --test-dir build/win -j "$jobs" --output-on-failure --no-tests=error || status=1
echo "== fuzzers"
ctest --test-dir build/fuzz -j "$jobs" --output-on-failure --no-tests=ignore || status=1
exit $status

#!/usr/bin/env bash
# Builds the benchmark tree (g++ release, no sanitizers) and runs every benchmark program in it.
# Extra arguments go to each program (e.g. --benchmark_filter=Md5).
#   [JOBS=N] tools/bench.sh [BENCHMARK ARG ...]    (JOBS: build jobs, default all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "bench.sh: JOBS must be a positive number, not '$jobs'" >&2; exit 2; }

mkdir -p build
cmake -S . -B build/bench -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DTARVEK_BENCH=ON \
  >build/bench.configure.log 2>&1 || { cat build/bench.configure.log; exit 1; }
cmake --build build/bench -j "$jobs"

status=0
while IFS= read -r program; do
  echo "== $program"
  "$program" "$@" || status=1
done < <(find build/bench -type f -name '*_benchmark' -perm -u+x | sort)
exit $status

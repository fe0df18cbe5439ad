#!/usr/bin/env bash
# Builds the benchmark tree (g++ release, no sanitizers) and runs every benchmark program in it.
# Extra arguments go to each program (e.g. --benchmark_filter=Md5).
#   tools/bench.sh [BENCHMARK ARG ...]
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build
cmake -S . -B build/bench -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DTARVEK_BENCH=ON \
  >build/bench.configure.log 2>&1 || { cat build/bench.configure.log; exit 1; }
cmake --build build/bench -j "$(nproc)"

status=0
while IFS= read -r program; do
  echo "== $program"
  "$program" "$@" || status=1
done < <(find build/bench -type f -name '*_benchmark' -perm -u+x | sort)
exit $status

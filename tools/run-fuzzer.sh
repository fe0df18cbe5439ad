#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time over a scratch copy of its seed corpus.
#   tools/run-fuzzer.sh FUZZER SECONDS SCRATCH_DIR [SEED_DIR]
set -euo pipefail
fuzzer=$1 seconds=$2 scratch=$3 seeds=${4:-}
rm -rf "$scratch"
mkdir -p "$scratch"
if [ -n "$seeds" ] && [ -d "$seeds" ]; then
  cp -r "$seeds"/. "$scratch"/
fi
# The tree is built not to recover from undefined behaviour; these make sure a report also halts
# a target built otherwise, with the stack that led to it. Set last, so that they always hold.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$scratch"

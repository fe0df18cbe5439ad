#!/usr/bin/env bash
# Runs one command in a fresh Wine environment: a new 64-bit prefix, its own Xvfb display, code
# page 936 and CJK fonts standing in for 宋体 and 黑体. Everything it starts is stopped on exit,
# also when the command fails or the script is interrupted.
#   tools/with-wine.sh COMMAND [ARG ...]
set -euo pipefail

work=$(mktemp -d /tmp/tarvek-wine.XXXXXX)
xvfb_pid=""
cleanup() {
  local status=$?
  WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Code page 936 needs the locale itself: with LANG alone Wine stays on code page 1252.
export LC_ALL=zh_CN.UTF-8
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts: the project uses neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "with-wine: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# The prefix as ./run.sh prepares its own: fonts, unmanaged windows.
"$(dirname "$0")/wine-prefix.sh"

export TARVEK_WINE_READY=1
"$@"

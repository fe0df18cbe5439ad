#!/usr/bin/env bash
# Runs one command in a fresh Wine environment: a new 64-bit prefix, its own Xvfb display, code
# page 936 and CJK fonts standing in for 宋体 and 黑体. Everything it starts is stopped on exit,
# also when the command fails or the script is interrupted. Each run is apart from every other
# (prefix, registry, wineserver, display and its focus), so several can go side by side.
#   tools/with-wine.sh COMMAND [ARG ...]
#   tools/with-wine.sh --template DIR    prepares DIR as a template prefix and ends
# With TARVEK_WINE_TEMPLATE naming a prepared template, the new prefix is a copy of it (its
# system DLLs hard-linked, every other file copied): about a second instead of a boot of ten.
set -euo pipefail

template_out=""
if [ "${1:-}" = "--template" ]; then
  [ $# -eq 2 ] || { echo "usage: tools/with-wine.sh --template DIR" >&2; exit 2; }
  template_out=$(realpath -m "$2")
  set -- true
fi
[ $# -gt 0 ] || { echo "usage: tools/with-wine.sh COMMAND [ARG ...]" >&2; exit 2; }

work=$(mktemp -d /tmp/tarvek-wine.XXXXXX)
prefix=${template_out:-$work/prefix}
xvfb_pid=""
cleanup() {
  local status=$?
  # Ending the wineserver also writes the prefix's registry files.
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  if [ -n "$template_out" ] && [ $status -eq 0 ]; then
    WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
    touch "$prefix/.tarvek-template"
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Code page 936 needs the locale itself: with LANG alone Wine stays on code page 1252.
export LC_ALL=zh_CN.UTF-8
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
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

template=${TARVEK_WINE_TEMPLATE:-}
if [ -z "$template_out" ] && [ -n "$template" ] && [ -f "$template/.tarvek-template" ]; then
  # Wine only reads the system DLLs: those are shared with the template; the registry and every
  # other file a program may write in place are this prefix's own.
  cp -al "$template" "$WINEPREFIX"
  rm -f "$WINEPREFIX/.tarvek-template"
  (cd "$template" && find . -type f -not -path './drive_c/windows/system32/*' \
    -not -path './drive_c/windows/syswow64/*' -not -name .tarvek-template -print0) |
    while IFS= read -r -d '' file; do
      cp --preserve=all --remove-destination "$template/$file" "$WINEPREFIX/$file"
    done
  # A persistent server first: otherwise each test process waits on Wine's services.
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
else
  # A new prefix, prepared as ./run.sh prepares its own: fonts, unmanaged windows.
  rm -rf "$WINEPREFIX"
  "$(dirname "$0")/wine-prefix.sh"
fi

export TARVEK_WINE_READY=1
"$@"

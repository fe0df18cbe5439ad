#!/usr/bin/env bash
# CTest's emulator for the win tree: runs one Windows test program under Wine. The prefix, the
# display and the code page come from tools/with-wine.sh, which must have started this run.
if [ -z "${WINEPREFIX:-}" ] || [ -z "${TARVEK_WINE_READY:-}" ]; then
  echo "wine-exec: not inside tools/with-wine.sh (no prepared Wine prefix)" >&2
  exit 2
fi
exec wine "$@"

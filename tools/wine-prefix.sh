#!/usr/bin/env bash
# Prepares the Wine prefix named by $WINEPREFIX the one way the tests and ./run.sh both use: a
# persistent wineserver, the prefix itself when it is new, 宋体 and 黑体 (and the dialog faces)
# mapped to WenQuanYi Micro Hei, and windows that Wine places itself. Safe to run again on a
# prepared prefix. The caller sets WINEPREFIX, WINEARCH, the locale and the display.
#   tools/wine-prefix.sh
set -euo pipefail
: "${WINEPREFIX:?wine-prefix: WINEPREFIX is not set}"

# A persistent server first, then the prefix: otherwise each process waits on Wine's services.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
[ -f "$WINEPREFIX/system.reg" ] || wine wineboot </dev/null >/dev/null 2>&1

font="WenQuanYi Micro Hei"
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for face in "宋体" "黑体" "新宋体" "SimSun" "SimHei" "NSimSun" "MS Shell Dlg" "MS Shell Dlg 2"; do
  wine reg add "$substitutes" /v "$face" /d "$font" /f </dev/null >/dev/null 2>&1
done

# Unmanaged windows: the hidden displays have no window manager to carry out a maximise or a
# placement, and Wine spares a wait of seconds each time a top-level window goes away.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1

#!/usr/bin/env bash
# Runs the client against the practice server on this machine: installs what is missing, builds
# the Windows tree, prepares its own Wine prefix, registers the game program and its controls,
# starts the practice server and the test lobby, and the game program connects, logs in and is
# dealt hands that the person at the table plays (the README says how).
# Ctrl+C (or closing the game window) stops everything it started.
#   [JOBS=N] [PRACTICE_SERVER_OPTIONS="..."] ./run.sh
#   (JOBS: build jobs, default all cores; PRACTICE_SERVER_OPTIONS: extra practice server options)
set -euo pipefail
cd "$(dirname "$0")"
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "run: JOBS must be a positive number, not '$jobs'" >&2; exit 2; }
root=$(pwd)

say() { printf 'run: %s\n' "$*"; }

run_dir=$root/build/run
prefix=$run_dir/wine-prefix
game_dir=$root/build/win/game/server
keys=$game_dir/protocol.ini
server_pid=""
lobby_pid=""
xvfb_pid=""
events_pid=""

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  echo
  say "stopping"
  [ -n "$lobby_pid" ] && kill "$lobby_pid" >/dev/null 2>&1 || true
  # Only this run's prefix: its wine server ends the game program and the test lobby.
  [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  if [ -n "$server_pid" ]; then
    kill -TERM "$server_pid" >/dev/null 2>&1 || true
    wait "$server_pid" 2>/dev/null || true
  fi
  [ -n "$events_pid" ] && kill "$events_pid" >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  say "stopped (logs in build/run/)"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

say "1/6 checking the build tools (tools/setup.sh; may ask for sudo on a fresh machine)"
tools/setup.sh

say "2/6 building the Windows tree in build/win"
tools/build-win.sh "$run_dir" "$jobs" TarvekGame tarvek OrvSock Sembra movieplayer roomcontrols \
  TestLobby game_test_files

# Code page 936 needs the locale itself; no Mono or Gecko download prompts.
export LC_ALL=zh_CN.UTF-8
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ -n "${DISPLAY:-}" ]; then
  say "3/6 using your display $DISPLAY"
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run_dir/display" </dev/null \
    >"$run_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$run_dir/display" ] && break
    sleep 0.05
  done
  [ -s "$run_dir/display" ] || { say "Xvfb did not start"; cat "$run_dir/xvfb.log"; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$run_dir/display")"
  say "3/6 no \$DISPLAY: running on a hidden Xvfb display $DISPLAY (set DISPLAY to see the window)"
fi

[ -f "$prefix/system.reg" ] ||
  say "    creating the Wine prefix build/run/wine-prefix (once; takes a little while)"
# The same prefix settings as the tests' (fonts, windows that Wine places itself).
tools/wine-prefix.sh

say "4/6 registering the game program and its controls in the prefix"
wine "$game_dir/TarvekGame.exe" /RegServer </dev/null >"$run_dir/register.log" 2>&1 ||
  { say "TarvekGame.exe /RegServer failed"; exit 1; }
wine regsvr32 /s "$root/build/win/rulesctl/tarvek.dll" </dev/null >>"$run_dir/register.log" 2>&1 ||
  { say "regsvr32 tarvek.dll failed"; exit 1; }
wine regsvr32 /s "$root/build/win/sockctl/OrvSock.dll" </dev/null \
  >>"$run_dir/register.log" 2>&1 || { say "regsvr32 OrvSock.dll failed"; exit 1; }
wine regsvr32 /s "$root/build/win/tablectl/control/Sembra.dll" </dev/null \
  >>"$run_dir/register.log" 2>&1 || { say "regsvr32 Sembra.dll failed"; exit 1; }
# The movie player stand-in registers only where no other player is registered.
wine regsvr32 /s "$root/build/win/standins/movieplayer/movieplayer.dll" </dev/null \
  >>"$run_dir/register.log" 2>&1 || { say "regsvr32 movieplayer.dll failed"; exit 1; }
# The chat, score-board and person-list stand-in, likewise only where no other file holds them.
wine regsvr32 /s "$root/build/win/standins/roomcontrols/roomcontrols.dll" </dev/null \
  >>"$run_dir/register.log" 2>&1 || { say "regsvr32 roomcontrols.dll failed"; exit 1; }

say "5/6 writing the practice keys beside the game program and starting the practice server"
cp game/tests/lobby/protocol.ini "$keys"
: >"$run_dir/server.events"
# Hands for a whole evening, the players taking a second a move so that a person can follow.
# PRACTICE_SERVER_OPTIONS adds options of the practice server (its README); a later option
# wins, e.g. "--hands 0" deals none, "--bot-delay 3" slows the players.
# shellcheck disable=SC2086
python3 game/tests/practice_server/practice_server.py --keys "$keys" --port 0 \
  --max-run-time 86400 --idle-timeout 120 --hands 1000 --bot-delay 1 ${PRACTICE_SERVER_OPTIONS:-} \
  >"$run_dir/server.events" 2>"$run_dir/server.log" &
server_pid=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^LISTENING 127\.0\.0\.1 \([0-9]*\)$/\1/p' "$run_dir/server.events")
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { say "the practice server did not start"; cat "$run_dir/server.log"; exit 1; }
say "    practice server on 127.0.0.1:$port"

# What the server sees, as it happens.
tail -n +1 -f --pid="$server_pid" "$run_dir/server.events" | while read -r kind name rest; do
  [ "$kind" = "EVENT" ] || continue
  case $name in
    connected) say "server: the client connected ($rest)" ;;
    login) say "server: login received ($rest)" ;;
    seated) say "server: the client is logged in and seated with three practice players ($rest)" ;;
    keepalive) say "server: keep-alive ($rest)" ;;
    disconnected) say "server: the connection closed ($rest)" ;;
    violation) say "server: the client broke the protocol ($rest)" ;;
    all-ready) say "server: all four seats are ready" ;;
    hand-start) say "server: hand ${rest#hand=} begins: press 开始 at the table" ;;
    dealt) say "server: the cards are dealt" ;;
    hand-scored) say "server: the hand is scored ($rest)" ;;
    table-ended) say "server: all hands played, the table ends" ;;
  esac
done &
events_pid=$!

say "6/6 starting the test lobby, which starts the game program and shows its window"
say "    press 开始 for each hand; on your turn click one of your cards, then 出牌 (or the right"
say "    mouse button); when your clock runs out it plays for you (README: Commands, ./run.sh)."
say "    The game stays connected until you stop it:"
say "    press Ctrl+C here (or close the game window) to stop everything"
wine "$root/build/win/game/tests/lobby/TestLobby.exe" --host 127.0.0.1 --port "$port" \
  --log "$(winepath -w "$run_dir/lobby.log" 2>/dev/null)" </dev/null >"$run_dir/lobby.out" 2>&1 &
lobby_pid=$!
# The lobby waits for the game program: it ends by itself when the game window is closed.
wait "$lobby_pid" || true
lobby_pid=""

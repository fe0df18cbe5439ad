#!/usr/bin/env bash
# Start-up benchmark of the game program under Wine (not a test): in one Wine prefix with a warm
# wineserver, interleaved rounds of (a) the test lobby's ShowWindow call to the game's frame
# mapped and painted on the X display and (b) a bare Win32 window program's launch to its
# window mapped and painted; then the game's peak memory and CPU share while idle at the
# practice table. COM's activation of the local server is timed apart (Wine's own wait there
# is not the program's).
#   tools/bench-startup.sh [ROUNDS] [IDLE_SECONDS]    (defaults: 7 rounds, 60 s idle)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
rounds=${1:-7}
idle=${2:-60}

tools/setup.sh
work=$root/build/bench-startup
mkdir -p "$work"
if [ ! -f build/win/build.ninja ]; then
  cmake -S . -B build/win -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
fi
cmake --build build/win -j "$(nproc)" --target TarvekGame tarvek OrvSock TestLobby game_test_files \
  >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; exit 1; }
# The bare program: one window of one colour, gone half a second after it is shown.
x86_64-w64-mingw32-g++-posix -O2 -static -mwindows -o "$work/BareWindow.exe" \
  tools/bench-startup/BareWindow.cpp -lgdi32

exec tools/with-wine.sh python3 tools/bench-startup/bench_startup.py --rounds "$rounds" \
  --idle-seconds "$idle" --work "$work" --game build/win/game/server/TarvekGame.exe \
  --lobby build/win/game/tests/lobby/TestLobby.exe --bare "$work/BareWindow.exe" \
  --control build/win/sockctl/OrvSock.dll --rules build/win/rulesctl/tarvek.dll \
  --server game/tests/practice_server/practice_server.py

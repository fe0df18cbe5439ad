#!/usr/bin/env bash
# Soak benchmark of the game program under Wine (not a test): one session against the practice
# server plays N hands (default 1000), the players instant and my cards played by my clock on a
# shortened step; every 100 hands it prints the game process's memory, GDI and user handle
# counts and the CPU time it spends per play, and at the end whether they stayed flat.
#   [JOBS=N] tools/soak.sh [HANDS [EVERY]]    (EVERY: hands between two samples, default 100)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
hands=${1:-1000}
every=${2:-100}
for value in "$hands" "$every"; do
  [[ $value =~ ^[1-9][0-9]*$ ]] || { echo "soak: HANDS and EVERY are positive numbers, not '$value'" >&2; exit 2; }
done
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "soak: JOBS must be a positive number, not '$jobs'" >&2; exit 2; }

tools/setup.sh
work=$root/build/soak
tools/build-win.sh "$work" "$jobs" TarvekGame tarvek OrvSock Sembra movieplayer roomcontrols \
  TestLobby game_test_files
# The probe beside the game (memory, handle counts, the person's 开始) and the DLL it loads into
# the game to count GDI objects where GetGuiResources does not.
x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -Wall -Wextra -static -o "$work/SoakProbe.exe" \
  tools/soak/SoakProbe.cpp -lpsapi
x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -Wall -Wextra -static -shared \
  -o "$work/SoakGdiCount.dll" tools/soak/SoakGdiCount.cpp -lgdi32

exec tools/with-wine.sh python3 tools/soak/soak.py --hands "$hands" --every "$every" --work "$work" \
  --game build/win/game/server/TarvekGame.exe --lobby build/win/game/tests/lobby/TestLobby.exe \
  --probe "$work/SoakProbe.exe" --server game/tests/practice_server/practice_server.py \
  --register build/win/rulesctl/tarvek.dll --register build/win/sockctl/OrvSock.dll \
  --register build/win/tablectl/control/Sembra.dll \
  --register build/win/standins/movieplayer/movieplayer.dll \
  --register build/win/standins/roomcontrols/roomcontrols.dll

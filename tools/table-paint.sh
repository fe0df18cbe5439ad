#!/usr/bin/env bash
# Writes the pig card table's three pictures (a dealt hand, the expose phase, a trick in
# progress) as the X display shows them: table-deal.png, table-expose.png, table-trick.png.
#   tools/table-paint.sh [OUTPUT FOLDER]
# Builds the table's Wine tests in build/win (configured as test.sh does; TABLE_PAINT_TREE names
# another Windows build tree), runs them, and copies the pictures; the default output folder is
# <tree>/tablectl/win, where the tests write them.
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${TABLE_PAINT_TREE:-build/win}
if [ ! -f "$tree/build.ninja" ]; then
  cmake -S . -B "$tree" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$tree" --target tarvek_cardtable_win_tests >/dev/null
tools/with-wine.sh ctest --test-dir "$tree" -R '^tarvek_cardtable_win_tests$' --output-on-failure >/dev/null
if [ $# -ge 1 ]; then
  mkdir -p "$1"
  for picture in table-deal table-expose table-trick; do
    cp "$tree/tablectl/win/$picture.png" "$1/"
  done
  echo "$(realpath "$1")"
else
  echo "$(realpath "$tree/tablectl/win")"
fi

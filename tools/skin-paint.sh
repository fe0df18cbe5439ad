#!/usr/bin/env bash
# Paints a frame, the pane bars, the setup strip and the card face sheet of a default skin library
# into a PNG file, through the widget kit's own painters (skin_paint.exe under Wine).
#   tools/skin-paint.sh [OUTPUT.png] [SCENE]
# Builds what it needs in build/win (configured as test.sh does; SKIN_PAINT_TREE names another
# Windows build tree); SCENE 0 is the default skin, 1 the variant. The default output is
# <tree>/skin-paint-SCENE.png.
set -euo pipefail
cd "$(dirname "$0")/.."

scene=${2:-0}
tree=${SKIN_PAINT_TREE:-build/win}
output=$(realpath -m "${1:-$tree/skin-paint-$scene.png}")
if [ ! -f "$tree/build.ninja" ]; then
  cmake -S . -B "$tree" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$tree" --target skin_paint skin_libraries >/dev/null
mkdir -p "$(dirname "$output")"

exe=$(realpath "$tree/widgets/preview/skin_paint.exe")
dist=$(realpath "$tree/widgets/defaultskins/generated/dist")
export SKIN_PAINT_ARGS="$exe|$dist|$output|$scene"
tools/with-wine.sh bash -c '
  IFS="|" read -r exe dist output scene <<<"$SKIN_PAINT_ARGS"
  wine "$exe" "$(winepath -w "$dist")" "$(winepath -w "$output")" "$scene" </dev/null
'

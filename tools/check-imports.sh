#!/usr/bin/env bash
# Checks that every Windows binary of a build tree imports only system DLLs, none of the MinGW
# runtime (libstdc++, libgcc, libwinpthread), so the binaries run with nothing beside them.
#   tools/check-imports.sh BUILD_DIR
set -euo pipefail
dir=$1
objdump=x86_64-w64-mingw32-objdump
status=0
count=0
while IFS= read -r -d '' binary; do
  count=$((count + 1))
  bad=$("$objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p' | grep -iE '^lib|mingw|^(gcc|stdc)' || true)
  if [ -n "$bad" ]; then
    echo "$binary imports: $bad"
    status=1
  fi
done < <(find "$dir" \( -name '*.exe' -o -name '*.dll' \) -not -path '*/CMakeFiles/*' -print0)
echo "checked $count binaries"
exit $status

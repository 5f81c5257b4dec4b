#!/usr/bin/env bash
# Builds the programs and starts the editor on the bundled default project.
#   scripts/run-editor.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=${1:-$here/build}
"$here/scripts/setup.sh" "$build_root"
build_root=$(cd "$build_root" && pwd)
. "$here/scripts/arch.sh"
# The editor is a 32-bit program; where this machine cannot run 32-bit code
# a 64-bit build of the same sources is started instead.
if [ "$Q2_WINE_ARCH" = win32 ]; then
  tree=$build_root/win32 toolchain=mingw32.cmake png=libpng-i686
else
  tree=$build_root/win64 toolchain=mingw64.cmake png=libpng-x86_64
fi
cmake -S "$here" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/$toolchain" -DQ2_PNG_PREFIX="$build_root/deps/$png" >/dev/null
cmake --build "$tree" -j "$(nproc)"
# The programs with the template project, pictures, sounds and "System.ini".
cmake --build "$tree" -j "$(nproc)" --target dist
dist=$tree/dist
if [ ! -f "$dist/Quorvel2.exe" ]; then
  echo "The editor is not there yet: $dist/Quorvel2.exe was not built." >&2
  exit 1
fi
. "$here/scripts/wine-env.sh" "$build_root"
cd "$dist"
if [ -n "${DISPLAY:-}" ]; then
  exec wine Quorvel2.exe
else
  exec xvfb-run -a -s "-screen 0 1024x768x24" wine Quorvel2.exe
fi

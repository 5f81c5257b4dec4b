#!/usr/bin/env bash
# Builds the programs and starts the editor on the bundled default project,
# or with --game (scripts/run-game.sh) the game on the sample game.
#   scripts/run-editor.sh [--game] [BUILD_ROOT]     (default: ./build)
# Only the programs, the distribution folder and the sample game are built,
# no tests; when nothing changed it starts in seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
folder=dist program=Quorvel2.exe
if [ "${1:-}" = --game ]; then
  folder=sample program=Quorvel2_Game.exe
  shift
fi
build_root=${1:-$here/build}
"$here/scripts/setup.sh" "$build_root" >/dev/null
build_root=$(cd "$build_root" && pwd)
. "$here/scripts/arch.sh"
jobs=$(nproc)

# configure <tree> <cmake arguments>...: once, or when the arguments changed.
configure() {
  local tree=$1; shift
  local stamp=$tree/.q2-configured-with
  if [ -f "$tree/build.ninja" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$*" ]; then return 0; fi
  cmake -S "$here" -B "$tree" -G Ninja "$@" >/dev/null
  echo "$*" > "$stamp"
}

# The template project is written by the programs' own record defaults,
# through the generator of the native build (the one the test command makes).
configure "$build_root/native" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build_root/native" -j "$jobs" --target mkproject

# The editor is a 32-bit program; where this machine cannot run 32-bit code
# a 64-bit build of the same sources is started instead.
if [ "$Q2_WINE_ARCH" = win32 ]; then
  tree=$build_root/win32 toolchain=mingw32.cmake png=libpng-i686
else
  tree=$build_root/win64 toolchain=mingw64.cmake png=libpng-x86_64
fi
configure "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$here/cmake/$toolchain" \
  -DQ2_PNG_PREFIX="$build_root/deps/$png" -DQ2_HOST_MKPROJECT="$build_root/native/tools/mkproject"
# The programs with the template project, pictures, sounds and "System.ini";
# the sample game with the game program and the same pictures and sounds.
cmake --build "$tree" -j "$jobs" --target dist sample_game
if [ ! -f "$tree/$folder/$program" ]; then
  echo "The program is not there yet: $tree/$folder/$program was not built." >&2
  exit 1
fi
. "$here/scripts/wine-env.sh" "$build_root"
cd "$tree/$folder"
if [ -n "${DISPLAY:-}" ]; then
  exec wine "$program"
else
  exec xvfb-run -a -s "-screen 0 1024x768x24" wine "$program"
fi

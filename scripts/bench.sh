#!/usr/bin/env bash
# Runs the benchmark programs that scripts/test.sh builds, the Windows ones
# (optimised, as shipped) under the same Wine as the tests.
#   scripts/bench.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=$(cd "${1:-$here/build}" && pwd)
. "$here/scripts/arch.sh"
tree=$build_root/win32
[ "$Q2_WINE_ARCH" = win64 ] && tree=$build_root/win64
for program in undo_bench editor_start_bench; do
  if [ ! -f "$tree/bench/$program.exe" ]; then
    echo "$tree/bench/$program.exe is not built: run scripts/test.sh first" >&2
    exit 1
  fi
done
. "$here/scripts/wine-env.sh" "$build_root"
work=$tree/benchwork
mkdir -p "$work"
cd "$work"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wineserver -p >/dev/null 2>&1 &
  sleep 1
  timeout 120 wine cmd /c exit >/dev/null 2>&1 || true
  status=0
  echo "== undo snapshots (64 x 64 stage, 999 enemies, 100 events)"
  wine "$1/bench/undo_bench.exe" 2>/dev/null || status=1
  echo "== editor start (second start, template project)"
  wine "$1/bench/editor_start_bench.exe" 2>/dev/null || status=1
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  exit $status' _ "$tree"

#!/usr/bin/env bash
# Runs the benchmark programs (built by scripts/test.sh) under Wine and
# prints their figures.
#   scripts/bench.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=$(cd "${1:-$here/build}" && pwd)
. "$here/scripts/arch.sh"
tree=$build_root/win32
[ "$Q2_WINE_ARCH" = win64 ] && tree=$build_root/win64
. "$here/scripts/wine-env.sh" "$build_root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wineserver -p >/dev/null 2>&1 &
  sleep 1
  timeout 120 wine cmd /c exit >/dev/null 2>&1 || true
  cd "$2"
  for b in "$1"/bench/*_bench.exe; do
    echo "== $(basename "$b" .exe)"
    timeout 300 wine "$b" || echo "(failed: $?)"
  done
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true' _ "$tree" "$work"

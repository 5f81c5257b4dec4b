#!/usr/bin/env bash
# Runs every benchmark program, each in a fresh empty folder of its own, and
# prints their figures: the portable ones built natively, optimised and
# without the sanitizers (into BUILD_ROOT/native-bench), then those of the
# Windows build under Wine. Build that first (scripts/test.sh builds them).
#   scripts/bench.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=$(cd "${1:-$here/build}" && pwd)

echo "== native, optimised"
native=$build_root/native-bench
cmake -S "$here" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQ2_SANITIZE=OFF >/dev/null
targets=()
mapfile -t sources < <(find "$here/bench" -name "*_bench.cpp" | sort)
for source in "${sources[@]}"; do
  case $source in *_w32_bench.cpp) continue ;; esac
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$native" -j "$(nproc)" --target "${targets[@]}" >/dev/null
for target in "${targets[@]}"; do
  work=$(mktemp -d)
  echo "== $target"
  (cd "$work" && "$native/bench/$target")
  rm -rf "$work"
done

echo "== Windows build under Wine"
. "$here/scripts/arch.sh"
tree=$build_root/win32
[ "$Q2_WINE_ARCH" = win64 ] && tree=$build_root/win64
programs=("$tree"/bench/*_bench.exe)
[ -e "${programs[0]}" ] || { echo "bench: no benchmark programs in $tree/bench" >&2; exit 1; }
. "$here/scripts/wine-env.sh" "$build_root"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wineserver -p >/dev/null 2>&1 &
  sleep 1
  timeout 120 wine cmd /c exit >/dev/null 2>&1 || true
  rc=0
  for program in "$@"; do
    work=$(mktemp -d)
    echo "== $(basename "$program" .exe)"
    (cd "$work" && wine "$program") || rc=1
    rm -rf "$work"
  done
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  exit $rc' _ "${programs[@]}"

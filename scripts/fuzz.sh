#!/usr/bin/env bash
# Fuzzes the file readers with libFuzzer: builds the fuzz targets with clang
# (build/fuzz) and runs each for the given time, one after the other, from
# its seeds under tests/fuzz/corpus/<name> (the project's files) or
# tests/game/fuzz/corpus/<name> (the game's own files). An input that makes a
# target fail is copied into that target's seed folder as a reproducer, where
# the test command replays it from then on.
#   scripts/fuzz.sh SECONDS [TARGET...]     (default: every target)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
if ! command -v clang++ >/dev/null 2>&1; then
  apt-get install -y clang >/dev/null
fi
build=$here/build/fuzz
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQ2_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "${Q2_JOBS:-3}"

corpora=("$here/tests/fuzz/corpus" "$here/tests/game/fuzz/corpus")
targets=("$@")
if [ ${#targets[@]} = 0 ]; then
  for dir in "${corpora[0]}"/*/ "${corpora[1]}"/*/; do targets+=("$(basename "$dir")"); done
fi
status=0
for name in "${targets[@]}"; do
  program=$build/tests/fuzz/fuzz_$name
  [ -x "$program" ] || { echo "fuzz: no target $name" >&2; status=1; continue; }
  corpus=${corpora[0]}
  [ -d "$corpus/$name" ] || corpus=${corpora[1]}
  # Inputs as long as the longest seed (a save slot is about 1 MB).
  max_len=$(find "$corpus/$name" -type f -printf '%s\n' | sort -n | tail -1)
  [ "${max_len:-0}" -gt 65536 ] || max_len=65536
  echo "== $name ($seconds s)"
  # The inputs it grows stay in the build folder; only seeds and
  # reproducers are kept with the sources.
  grown=$build/grown/$name
  work=$(mktemp -d)
  mkdir -p "$grown"
  if ! (cd "$work" && "$program" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 \
          -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" "$grown" "$corpus/$name"); then
    status=1
  fi
  for found in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$found" ] || continue
    cp "$found" "$corpus/$name/"
    echo "fuzz: $name: reproducer kept as ${corpus#$here/}/$name/$(basename "$found")"
  done
  rm -rf "$work"
done
exit $status

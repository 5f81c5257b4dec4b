#!/usr/bin/env bash
# Includes run one way: editor and game -> editor/framework -> model ->
# common. Prints every include that runs the other way and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
# check <folder> <pattern of include paths it must not name> [folder to skip]
check() {
  local dir=$1 banned=$2 skip=${3:-}
  [ -d "$dir" ] || return 0
  local found
  found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($banned)" "$dir" \
            --include='*.h' --include='*.cpp' --include='*.c' --include='*.rc' \
          | { if [ -n "$skip" ]; then grep -v "^$skip/" || true; else cat; fi; } || true)
  if [ -n "$found" ]; then
    echo "$found"
    status=1
  fi
}
check common 'model/|editor/|game/'
check model 'editor/|game/'
check editor/framework 'editor/(events|database|[A-Za-z0-9_]+\.h)|game/'
check editor 'game/'
check game 'editor/'
if [ $status != 0 ]; then echo "layer check: the includes above run against the layers" >&2; fi
exit $status

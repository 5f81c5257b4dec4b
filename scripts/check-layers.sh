#!/usr/bin/env bash
# Includes run one way: editor and game -> editor/framework -> model ->
# common. Prints every include that runs the other way and fails on any.
#   scripts/check-layers.sh [SOURCE_ROOT]     (default: this checkout)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0
# check <folder> <pattern of include paths it must not name> [pattern of those it may]
check() {
  local dir=$1 banned=$2 allowed=${3:-}
  [ -d "$dir" ] || return 0
  local found
  found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($banned)" "$dir" \
            --include='*.h' --include='*.cpp' --include='*.c' --include='*.rc' \
          | { if [ -n "$allowed" ]; then grep -vE ":[[:space:]]*#[[:space:]]*include[[:space:]]+\"($allowed)" || true; else cat; fi; } \
          || true)
  if [ -n "$found" ]; then
    echo "$found"
    status=1
  fi
}
check common 'model/|editor/|game/'
check model 'editor/|game/'
check editor/framework 'editor/|game/' 'editor/(framework|resources)/'
check editor 'game/'
check game 'editor/'
if [ $status != 0 ]; then echo "layer check: the includes above run against the layers" >&2; fi
exit $status

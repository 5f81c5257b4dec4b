#!/usr/bin/env bash
# Includes run one way: editor and game -> editor/framework -> model ->
# common; in the game, each scene folder reaches only the scenes it starts
# or works with, and what the scenes share reaches no scene. Prints every
# include that runs the other way and fails on any.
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
# The scenes: one folder each under game/scenes/, and shared/ with what
# several of them include. The map runs battles and opens the preparation
# menu; the battle updates the map's board and units; the title runs the
# start event with the map's event actions; the world map opens the
# preparation menu. A folder or a file there that these rules do not name
# fails too, so that a new scene gets its rule.
check game/scenes/shared 'game/scenes/' 'game/scenes/shared/'
check game/scenes/title 'game/scenes/' 'game/scenes/(title|map|shared)/'
check game/scenes/option 'game/scenes/' 'game/scenes/(option|shared)/'
check game/scenes/worldmap 'game/scenes/' 'game/scenes/(worldmap|ready|shared)/'
check game/scenes/ready 'game/scenes/' 'game/scenes/(ready|shared)/'
check game/scenes/map 'game/scenes/' 'game/scenes/(map|battle|ready|shared)/'
check game/scenes/battle 'game/scenes/' 'game/scenes/(battle|map|shared)/'
for entry in game/scenes/*; do
  [ -e "$entry" ] || continue
  case ${entry#game/scenes/} in
    shared|title|option|worldmap|ready|map|battle) ;;
    *) echo "$entry: not a scene folder the layer check knows"; status=1 ;;
  esac
done
if [ $status != 0 ]; then echo "layer check: the includes above run against the layers" >&2; fi
exit $status

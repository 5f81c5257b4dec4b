#!/usr/bin/env bash
# The layer check on small trees: each case is one file with one include,
# and whether the check must accept it.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
# case <file> <include> <accept|refuse>
case_() {
  local file=$1 include=$2 want=$3 tree got
  tree=$work/$((passed + failed))
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include "%s"\n' "$include" > "$tree/$file"
  if "$script" "$tree" >/dev/null 2>&1; then got=accept; else got=refuse; fi
  if [ "$got" = "$want" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $file including $include: wanted $want, got $got"
  fi
}
case_ common/A.cpp common/B.h accept
case_ common/A.cpp model/Chara.h refuse
case_ model/A.cpp common/Serial.h accept
case_ model/A.h game/Party.h refuse
case_ model/A.h editor/DlgMain.h refuse
case_ editor/framework/A.cpp model/Chara.h accept
case_ editor/framework/A.cpp editor/framework/Dialog.h accept
case_ editor/framework/A.cpp editor/resources/ListIds.h accept
case_ editor/framework/A.cpp editor/DlgMain.h refuse
case_ editor/framework/A.cpp editor/stage/DlgStage.h refuse
case_ editor/framework/A.cpp editor/worldmap/View.h refuse
case_ editor/stage/A.cpp editor/framework/Dialog.h accept
case_ editor/stage/A.cpp game/Party.h refuse
case_ game/A.cpp model/Chara.h accept
case_ game/scenes/map/A.cpp editor/DlgMain.h refuse
case_ game/A.cpp game/scenes/map/MapScene.h accept
# The scene folders: each reaches the scenes it works with and shared/;
# shared/ reaches no scene.
case_ game/scenes/map/A.cpp game/scenes/battle/BattleScene.h accept
case_ game/scenes/map/A.cpp game/scenes/ready/ReadyScene.h accept
case_ game/scenes/map/A.cpp game/scenes/shared/BackScroll.h accept
case_ game/scenes/map/A.cpp game/scenes/title/TitleScene.h refuse
case_ game/scenes/battle/A.cpp game/scenes/map/MapScene.h accept
case_ game/scenes/battle/A.cpp game/scenes/ready/ReadyScene.h refuse
case_ game/scenes/title/A.cpp game/scenes/map/MapEvents.h accept
case_ game/scenes/title/A.cpp game/scenes/battle/BattleScene.h refuse
case_ game/scenes/worldmap/A.cpp game/scenes/ready/ReadyScene.h accept
case_ game/scenes/worldmap/A.cpp game/scenes/map/MapScene.h refuse
case_ game/scenes/ready/A.cpp game/scenes/shared/ArenaBattle.h accept
case_ game/scenes/ready/A.cpp game/scenes/map/MapScene.h refuse
case_ game/scenes/option/A.cpp game/scenes/title/TitleScene.h refuse
case_ game/scenes/shared/A.h game/scenes/shared/ValueOps.h accept
case_ game/scenes/shared/A.h game/scenes/map/MapScene.h refuse
# A file at the top of game/scenes/, or a scene folder the check has no
# rule for, fails whatever it includes.
case_ game/scenes/map/A.cpp game/scenes/Old.h refuse
case_ game/scenes/A.cpp model/Chara.h refuse
case_ game/scenes/arena/A.cpp model/Chara.h refuse
# Only real includes count, not the words in a comment.
case_ model/A.h '"; // #include "game/Party.h' accept
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

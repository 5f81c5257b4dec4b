#!/usr/bin/env bash
# The lane runner starts a test program once more only when Wine ended
# without starting it, never after the program ran, whatever its end.
#   wine_lane_test.sh WINE_LANE_SCRIPT
set -uo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
# A stand-in for Wine. Each launch takes the next of its ends from the
# plan: "lost N" ends with N before the program starts; "ran N" is a
# program that starts (it empties its work folder but for the mark) and
# ends with N.
cat > "$work/wine" <<'FAKE'
#!/bin/sh
n=$(($(cat "$PLAN.count") + 1))
echo $n > "$PLAN.count"
set -- $(sed -n "${n}p" "$PLAN")
if [ "$1" = ran ]; then find "$Q2_TEST_WORK" -mindepth 1 ! -name q2-test-work.mark -exec rm -rf {} +; fi
exit $2
FAKE
chmod +x "$work/wine"
# case_ WHAT MARKED WANT_RC WANT_LAUNCHES END...
case_() {
  local what=$1 marked=$2 want_rc=$3 want_launches=$4 folder rc launches left
  shift 4
  folder=$(mktemp -d -p "$work")
  [ "$marked" = marked ] && touch "$folder/q2-test-work.mark"
  printf '%s\n' "$@" > "$folder.plan"
  echo 0 > "$folder.plan.count"
  PLAN=$folder.plan Q2_WINE=$work/wine Q2_TEST_WORK=$folder sh "$runner" program.exe 2>/dev/null
  rc=$?
  launches=$(cat "$folder.plan.count")
  left=$(find "$folder" -mindepth 1 ! -name q2-test-work.mark | wc -l)
  if [ "$rc" = "$want_rc" ] && [ "$launches" = "$want_launches" ] && [ "$left" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what: wanted end $want_rc after $want_launches launches, got $rc after $launches ($left files left)"
  fi
}
case_ "a program that passes"                  marked   0 1 "ran 0"
case_ "a program that fails"                   marked   1 1 "ran 1" "ran 0"
case_ "a program that crashes"                 marked   3 1 "ran 3" "ran 0"
case_ "Wine ends before the program starts"    marked   0 2 "lost 1" "ran 0"
case_ "the program then fails"                 marked   1 2 "lost 1" "ran 1"
case_ "Wine ends twice before it starts"       marked 125 2 "lost 1" "lost 1" "ran 0"
case_ "Wine ends with 0 before it starts"      marked   0 2 "lost 0" "ran 0"
case_ "then the program fails"                 marked   1 2 "lost 0" "ran 1"
case_ "Wine ends with 0 twice before it starts" marked 125 2 "lost 0" "lost 0" "ran 0"
case_ "a folder the tests did not mark"        unmarked 1 1 "lost 1" "ran 0"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

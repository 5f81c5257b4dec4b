#!/usr/bin/env bash
# A test program started on a folder named by Q2_TEST_WORK: it works in a
# folder the tests made, and refuses any other that holds something, ending
# with an error before it deletes anything.
#   test_work_test.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
# case_ WHAT FOLDER <run|refuse> FILE...: whether the program runs there, and
# the files that must be there after.
case_() {
  local what=$1 folder=$2 want=$3 got file missing=''
  shift 3
  if Q2_TEST_WORK=$folder "$program" --gtest_filter=None >"$work/out" 2>&1; then got=run; else got=refuse; fi
  # A refusal says why.
  if [ "$got" = refuse ] && ! grep -q "^refusing to work in" "$work/out"; then got="an end without a reason"; fi
  for file in "$@"; do [ -e "$folder/$file" ] || missing+=" $file"; done
  if [ "$got" = "$want" ] && [ -z "$missing" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what: wanted $want, got $got; missing:${missing:- none}"
    cat "$work/out"
  fi
}
mkdir -p "$work/checkout/common" && touch "$work/checkout/CMakeLists.txt" "$work/checkout/common/Path.cpp"
case_ "a source checkout" "$work/checkout" refuse CMakeLists.txt common/Path.cpp
cd "$work/checkout"
case_ "the current folder of a checkout" . refuse CMakeLists.txt common/Path.cpp
cd - >/dev/null
mkdir -p "$work/halves/0" "$work/halves/1"
case_ "the folder of two halves" "$work/halves" refuse 0 1
case_ "a half's folder" "$work/halves/0" run q2-test-work.mark
case_ "a half's folder again" "$work/halves/0" run q2-test-work.mark
case_ "a missing folder" "$work/new" run q2-test-work.mark
touch "$work/halves/0/left.txt"
case_ "the tests' own folder" "$work/halves/0" run q2-test-work.mark Report_Test.txt
if [ -e "$work/halves/0/left.txt" ]; then failed=$((failed + 1)); echo "FAILED: the tests' own folder was not emptied"; fi
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

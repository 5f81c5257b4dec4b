#!/usr/bin/env bash
# scripts/use-sample.sh on build trees made here: it puts the sample's
# project into the distribution folder of the tree the machine runs, keeps
# the project that was there under the name the README gives, and where it
# refuses it changes nothing at all.
#   use_sample_test.sh SCRIPT
set -uo pipefail
script=$1
work=$(mktemp -d)
sleeper=
trap '[ -z "$sleeper" ] || kill "$sleeper" 2>/dev/null; rm -rf "$work"' EXIT
passed=0 failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

# tree ROOT ARCH: a tree as the run scripts build it, the author's project in
# its distribution folder.
tree() {
  mkdir -p "$1/$2/dist/data/stg" "$1/$2/dist/e_data" "$1/$2/sample/data/stg"
  echo "author's stage" >"$1/$2/dist/data/stg/Stage1.dat"
  echo "author's database" >"$1/$2/dist/data/Database.dat"
  echo settings >"$1/$2/dist/e_data/EditConfig.dat"
  echo "sample stage" >"$1/$2/sample/data/stg/Stage1.dat"
  echo "sample world" >"$1/$2/sample/data/WorldMap.dat"
}
# use ROOT ARCH: runs the script as on a machine of that kind.
use() { Q2_WINE_ARCH=$2 bash "$script" "$1" >"$work/out" 2>&1; }

# Either kind of machine: its own tree changes, the other one does not.
for arch in win32 win64; do
  other=win32
  [ $arch = win32 ] && other=win64
  root=$work/$arch
  tree "$root" $arch
  tree "$root" $other
  cp -a "$root" "$work/before"
  check "$arch: the script succeeds" "use $root $arch"
  check "$arch: the sample is the editor's project" "diff -r $root/$arch/sample/data $root/$arch/dist/data"
  check "$arch: the author's project is kept aside" \
    "diff -r $work/before/$arch/dist/data $root/$arch/dist/data.before-sample"
  check "$arch: the editor's settings stay" "diff -r $work/before/$arch/dist/e_data $root/$arch/dist/e_data"
  check "$arch: the other tree is untouched" "diff -r $work/before/$other $root/$other"
  check "$arch: no copy is left behind" "[ \$(ls $root/$arch/dist | wc -l) = 3 ]"
  rm -rf "$work/before"
done

# A distribution folder without a project yet: the sample is copied, nothing
# is set aside.
root=$work/fresh
tree "$root" win64
rm -rf "$root/win64/dist/data"
check "no project yet: the script succeeds" "use $root win64"
check "no project yet: the sample is copied" "diff -r $root/win64/sample/data $root/win64/dist/data"
check "no project yet: nothing is set aside" "[ ! -e $root/win64/dist/data.before-sample ]"

# refused WHAT ROOT ARCH: the script ends with an error, says why, and leaves
# every file as it was.
refused() {
  cp -a "$2" "$work/before"
  check "$1: refused" "! use $2 $3"
  check "$1: says so" "grep -q 'nothing was changed' $work/out"
  check "$1: changes nothing" "diff -r $work/before $2"
  rm -rf "$work/before"
}

# A project kept before under that name is never overwritten, even by a
# second use of the script.
root=$work/again
tree "$root" win64
use "$root" win64
echo "changed since" >"$root/win64/dist/data/Database.dat"
refused "the name for the kept project is taken" "$root" win64
check "the name is named" "grep -q data.before-sample $work/out"

root=$work/nosample
tree "$root" win32
rm -rf "$root/win32/sample"
refused "the sample is not built" "$root" win32
check "the way to build it is named" "grep -q run-editor.sh $work/out"
refused "the tree of the other kind only" "$root" win64

# An editor running on the distribution folder (a process of that name run
# there, or started elsewhere by its path as Wine shows it) would write its
# open project back over the copy.
root=$work/running
tree "$root" win64
windows_path="Z:$(echo "$root/win64/dist" | tr / '\\')\\Quorvel2.exe"
for how in "cd $root/win64/dist && exec -a Quorvel2.exe sleep 60" "cd / && exec -a '$windows_path' sleep 60"; do
  bash -c "$how" &
  sleeper=$!
  sleep 0.2
  refused "the editor runs there ($how)" "$root" win64
  check "the editor is named ($how)" "grep -q 'the editor runs' $work/out"
  kill "$sleeper" 2>/dev/null
  wait "$sleeper" 2>/dev/null
  sleeper=
done
check "the editor closed: the script succeeds" "use $root win64"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

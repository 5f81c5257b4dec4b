#!/usr/bin/env bash
# Puts the sample game's project into the editor's distribution folder, the
# one scripts/run-editor.sh starts the editor in, so that the editor opens
# the sample. The project that was there is kept: it is moved aside to
# "data.before-sample" beside it. Nothing is changed while the editor runs
# there or when that name is already taken.
#   scripts/use-sample.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=${1:-$here/build}
aside=data.before-sample

refuse() {
  echo "use-sample: $*" >&2
  echo "use-sample: nothing was changed." >&2
  exit 1
}

# The tree the run scripts use on this machine (set beforehand, it is kept:
# the tests try both).
[ -n "${Q2_WINE_ARCH:-}" ] || . "$here/scripts/arch.sh"
tree=$build_root/$Q2_WINE_ARCH
dist=$tree/dist
sample=$tree/sample/data
if [ ! -d "$dist" ] || [ ! -d "$sample" ]; then
  refuse "$dist or $sample is not there yet; scripts/run-editor.sh builds both."
fi
dist=$(cd "$dist" && pwd)

# An editor working on the project would write its open files back over the
# copy. Under Wine its process names the program, and runs in its folder or
# names it by its path (as Wine gives it, or as it was started).
windows_dist="Z:${dist//\//\\}"
for proc in /proc/[0-9]*; do
  # A process may end while this looks.
  cmdline=$({ tr '\0' ' ' <"$proc/cmdline"; } 2>/dev/null) || continue
  case $cmdline in *Quorvel2.exe*) ;; *) continue ;; esac
  if [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$dist" ] || [[ $cmdline == *"$dist/Quorvel2.exe"* ]] ||
    [[ ${cmdline,,} == *"${windows_dist,,}\quorvel2.exe"* ]]; then
    refuse "the editor runs in $dist (process ${proc#/proc/}); close it first."
  fi
done

if [ -e "$dist/data" ] && [ -e "$dist/$aside" ]; then
  refuse "$dist/$aside already holds a project kept before; move it elsewhere first."
fi

# The copy is made beside the project and put in place only when whole, so a
# copy that fails leaves the folder as it was.
copy=$dist/data.sample-copy.$$
trap 'rm -rf "$copy"' EXIT
cp -R "$sample" "$copy" || refuse "the sample could not be copied."
if [ -e "$dist/data" ]; then
  mv "$dist/data" "$dist/$aside"
  echo "use-sample: the project that was there is now $dist/$aside"
fi
mv "$copy" "$dist/data"
trap - EXIT
echo "use-sample: $dist/data holds the sample game's project."

#!/usr/bin/env bash
# Builds everything and runs every test: natively under the sanitizers, and
# the Windows builds under Wine.
#   scripts/test.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=${1:-$here/build}
"$here/scripts/setup.sh" "$build_root"
build_root=$(cd "$build_root" && pwd)
jobs=${Q2_JOBS:-$(nproc)}
status=0
# ctest's output of each run is also kept, for the list of the longest
# test programs at the end.
rm -f "$build_root"/ctest-*.txt
# record LABEL: passes ctest's output through and keeps a copy of it.
record() { tee -a "$build_root/ctest-$1.txt"; }

echo "== [${SECONDS}s] include layers"
"$here/scripts/check-layers.sh" || status=1

echo "== [${SECONDS}s] native build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S "$here" -B "$build_root/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build_root/native" -j "$jobs"
(cd "$build_root/native" && ctest --output-on-failure -j "$jobs") 2>&1 | record native || status=1

# The programs themselves are 32-bit. Where this machine cannot run 32-bit
# code, the Windows tests run as a 64-bit build of the same sources.
. "$here/scripts/arch.sh"
echo "== [${SECONDS}s] Windows build (i686): the programs"
cmake -S "$here" -B "$build_root/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw32.cmake" -DQ2_PNG_PREFIX="$build_root/deps/libpng-i686" \
  -DQ2_HOST_MKPROJECT="$build_root/native/tools/mkproject" >/dev/null
# Where the tests run as the 64-bit build, the 32-bit tree builds only what
# is shipped; its test programs would never run.
if [ "$Q2_WINE_ARCH" != win64 ]; then cmake --build "$build_root/win32" -j "$jobs"; fi
# The distribution folder, with the template from the native generator above.
cmake --build "$build_root/win32" -j "$jobs" --target dist
test_tree=$build_root/win32
if [ "$Q2_WINE_ARCH" = win64 ]; then
  echo "== [${SECONDS}s] Windows build (x86_64): tests under 64-bit Wine"
  cmake -S "$here" -B "$build_root/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw64.cmake" -DQ2_PNG_PREFIX="$build_root/deps/libpng-x86_64" \
    -DQ2_HOST_MKPROJECT="$build_root/native/tools/mkproject" >/dev/null
  cmake --build "$build_root/win64" -j "$jobs"
  test_tree=$build_root/win64
fi

. "$here/scripts/wine-env.sh" "$build_root"
# start_wine_server: the server of the prefix in WINEPREFIX, on the screen in
# DISPLAY, made ready for test programs. A freshly started server sets up
# its services on the first program it runs; a test program starting at that
# moment can hang Wine. No window manager runs on the test screens; Wine
# would wait 2 s for one at every hidden window.
start_wine_server() {
  wineserver -p >/dev/null 2>&1 &
  sleep 1
  timeout 120 wine cmd /c exit >/dev/null 2>&1 || true
  timeout 120 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
}
# stop_wine_server: ends the server of the prefix in WINEPREFIX and waits
# for it.
stop_wine_server() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
}
# run_wine_tests SCREEN [CTEST ARGS...]: the test programs of the test tree
# under Wine, on an X screen of that mode with a server of their own.
run_wine_tests() {
  xvfb-run -a -s "-screen 0 $1" bash -c '
    wineserver -p >/dev/null 2>&1 &
    # A freshly started server sets up its services on the first program it
    # runs; several test programs starting at that moment can hang Wine.
    sleep 1
    timeout 120 wine cmd /c exit >/dev/null 2>&1 || true
    # One program at a time: the tests type real keys, and windows of another
    # test program on the same desktop would take the focus from them.
    cd "$1" && shift && ctest --output-on-failure --timeout 600 "$@"; rc=$?
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    exit $rc' _ "$test_tree" "${@:2}"
}
# run_wine_lanes COUNT [CTEST ARGS...]: the test programs of the test tree
# under Wine, COUNT at a time. Each runs on a lane of its own: a copy of the Wine prefix
# with its own server, and an X screen of its own, so that the keys one
# program types and the windows it opens never reach another.
run_wine_lanes() {
  local count=$1 dir=$build_root/lanes i spec='' rc=0
  local xpids=()
  rm -rf "$dir"
  for ((i = 0; i < count; i++)); do
    mkdir -p "$dir/$i"
    cp -a "$WINEPREFIX" "$dir/$i/prefix"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/$i/number" >/dev/null 2>&1 &
    xpids+=($!)
  done
  local warm=()
  for ((i = 0; i < count; i++)); do
    until [ -s "$dir/$i/number" ]; do sleep 0.1; done
    echo ":$(cat "$dir/$i/number")" > "$dir/$i/display"
    (export WINEPREFIX=$dir/$i/prefix DISPLAY=$(cat "$dir/$i/display")
     start_wine_server) &
    warm+=($!)
    spec+="${spec:+,}{\"id\":\"$i\",\"slots\":1}"
  done
  wait "${warm[@]}" || true
  printf '{"version":{"major":1,"minor":0},"local":[{"lanes":[%s]}]}\n' "$spec" > "$dir/lanes.json"
  (cd "$test_tree" && Q2_LANES_DIR=$dir ctest --output-on-failure --timeout 600 -j "$count" \
     --resource-spec-file "$dir/lanes.json" "${@:2}") || rc=1
  for ((i = 0; i < count; i++)); do
    WINEPREFIX=$dir/$i/prefix stop_wine_server
  done
  kill "${xpids[@]}" 2>/dev/null || true
  wait "${xpids[@]}" 2>/dev/null || true
  rm -rf "$dir"
  return $rc
}
# run_monitor_tests [CTEST ARGS...]: the test programs of the test tree under
# Wine on an X server of the dummy video driver (started here, as the
# machine's root, and always stopped again), with a Wine prefix and server
# of their own; Q2_MONITORS_SCREEN tells the tests that they may lay out its
# monitors.
run_monitor_tests() {
  ( local dir=$build_root/monitors xpid='' rc=0
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -a "$WINEPREFIX" "$dir/prefix"
    export WINEPREFIX=$dir/prefix Q2_MONITORS_SCREEN=1
    stop() {
      stop_wine_server
      if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; fi
      rm -rf "$dir"
    }
    trap stop EXIT
    trap 'exit 1' INT TERM HUP
    Xorg -displayfd 3 -config "$here/scripts/xorg-two-monitors.conf" -noreset -nolisten tcp \
      -logfile "$dir/xorg.log" -novtswitch -sharevts 3>"$dir/number" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 300); do [ -s "$dir/number" ] || ! kill -0 "$xpid" 2>/dev/null && break; sleep 0.1; done
    if [ ! -s "$dir/number" ]; then
      echo "the X server of two monitors did not start:"
      tail -n 20 "$dir/xorg.log"
      exit 1
    fi
    export DISPLAY=:$(cat "$dir/number")
    # Two monitors of 1366 x 768 side by side before Wine starts: Wine learns
    # which outputs there are as its server starts, and follows the layouts
    # the tests set afterwards (tests/common/ScreenLayout.h).
    xrandr --newmode 1366x768d 72.00 1366 1414 1446 1526 768 771 777 784
    xrandr --addmode DUMMY0 1366x768d
    xrandr --addmode DUMMY1 1366x768d
    xrandr --output DUMMY0 --mode 1366x768d --primary --pos 0x0 --output DUMMY1 --mode 1366x768d --pos 1366x0
    # Asked for its outputs (which probes them), the server shows Wine the
    # second one; without it Wine found the first alone.
    xrandr >/dev/null
    start_wine_server
    # One program at a time: each lays out the screen's monitors for its tests.
    (cd "$test_tree" && ctest --output-on-failure --timeout 600 "$@") || rc=1
    exit $rc )
}
# A test program under Wine keeps half a core busy or less, waiting for its
# windows the rest of the time: on a small machine two lanes share a core.
# More lanes than four on eight cores gained little and made the tests
# that type keys against fixed waits less certain.
lanes=${Q2_WINE_LANES:-$(( jobs / 2 > 4 ? jobs / 2 : 4 ))}
echo "== [${SECONDS}s] tests under Wine ($Q2_WINE_ARCH), $lanes at a time"
# Beside them, on a screen and Wine server of their own, the tests of
# where windows open on two monitors (on the lanes' screens they would only
# be skipped); their output follows the lanes'.
monitor_tests='^(editor|game)_monitors_tests$'
run_monitor_tests -R "$monitor_tests" >"$build_root/monitors.txt" 2>&1 &
monitors=$!
run_wine_lanes "$lanes" -E "$monitor_tests" 2>&1 | record "$Q2_WINE_ARCH" || status=1
# DirectDraw full screen switches the display to 640 x 480 x 16, which Wine
# can only do on an X screen of that mode: those tests run once more on one.
echo "== [${SECONDS}s] full-screen tests under Wine ($Q2_WINE_ARCH) on a 640 x 480 x 16 screen"
run_wine_tests 640x480x16 -R '^game_gfx_fullscreen_tests$' 2>&1 | record "$Q2_WINE_ARCH" || status=1

# Xvfb has one monitor: where windows open on two is tested once more on a
# real X screen (the dummy video driver), whose layout each test sets.
echo "== [${SECONDS}s] two-monitor tests under Wine ($Q2_WINE_ARCH) on a real X screen (run beside the lanes)"
wait "$monitors" || status=1
record "$Q2_WINE_ARCH" <"$build_root/monitors.txt"
rm -f "$build_root/monitors.txt"

echo "== [${SECONDS}s] done; the ten longest test programs:"
for f in "$build_root"/ctest-*.txt; do
  [ -f "$f" ] || continue
  label=${f##*/ctest-}
  sed -nE "s/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: +([^ ]+) .* ([0-9.]+) +sec *$/\2 \1 ${label%.txt}/p" "$f"
done | sort -rn | head -n 10 | awk '{ printf "%8.1f s  %s (%s)\n", $1, $2, $3 }'

if [ $status = 0 ]; then echo "ALL TESTS PASSED"; else echo "SOME TESTS FAILED"; fi
exit $status

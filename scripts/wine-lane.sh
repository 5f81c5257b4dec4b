#!/bin/sh
# Runs one Windows test program under Wine: wine-lane.sh PROGRAM [ARGS...]
# Under scripts/test.sh, ctest hands each program a lane of its own, a Wine
# prefix with its own server and an X screen; programs on different lanes
# run side by side without taking the focus or the keys from each other.
# Run by hand, the program gets the Wine of the calling shell.
lane=${CTEST_RESOURCE_GROUP_0_LANES:-}
if [ -n "$lane" ] && [ -n "${Q2_LANES_DIR:-}" ]; then
  n=${lane#id:}
  n=${n%%,*}
  WINEPREFIX=$Q2_LANES_DIR/$n/prefix
  DISPLAY=$(cat "$Q2_LANES_DIR/$n/display")
  export WINEPREFIX DISPLAY
fi
wine=${Q2_WINE:-wine}
work=${Q2_TEST_WORK:-}
# Now and then Wine ends at once without starting the program, and says
# nothing (its messages are switched off), at times with the end 0 of a
# pass. A test program empties its work folder before anything else, so a
# note left there tells whether it started, whatever Wine's end: one that
# never started is started once more, and fails when it never starts. One
# that started is never run again, whatever its end.
if [ -z "$work" ] || [ ! -f "$work/q2-test-work.mark" ]; then exec "$wine" "$@"; fi
note=$work/q2-not-started
: > "$note"
"$wine" "$@"
rc=$?
if [ -e "$note" ]; then
  echo "wine-lane.sh: Wine ended ($rc) before the program started; starting it once more" >&2
  "$wine" "$@"
  rc=$?
  if [ -e "$note" ]; then
    echo "wine-lane.sh: Wine ended ($rc) before the program started, twice: the program never ran" >&2
    rm -f "$note"
    exit 125
  fi
fi
exit $rc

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
exec "${Q2_WINE:-wine}" "$@"

# Sourced: which Wine runs the Windows tests. 32-bit Wine needs a kernel that
# runs 32-bit code; where it cannot, 64-bit Wine runs a 64-bit test build.
if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  export Q2_WINE_ARCH=win32 Q2_WINE=/usr/lib/wine/wine Q2_WINESERVER=/usr/lib/wine/wineserver
else
  export Q2_WINE_ARCH=win64 Q2_WINE=/usr/lib/wine/wine64 Q2_WINESERVER=/usr/lib/wine/wineserver
fi

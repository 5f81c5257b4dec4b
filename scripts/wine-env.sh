# Sourced: sets the Wine environment of one build tree.
_wb=${1:?build root}
. "$(dirname "${BASH_SOURCE[0]}")/arch.sh"
export WINEPREFIX=$_wb/wineprefix-$Q2_WINE_ARCH
export WINEARCH=$Q2_WINE_ARCH
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export HOME=$_wb/home
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
# wine and wineserver of the chosen kind first on the path
mkdir -p "$_wb/winebin"
# (wrappers, not links: the loader finds its siblings through its own name)
rm -f "$_wb/winebin/wine" "$_wb/winebin/wineserver"
printf '#!/bin/sh\nexec %s "$@"\n' "$Q2_WINE" > "$_wb/winebin/wine"
printf '#!/bin/sh\nexec %s "$@"\n' "$Q2_WINESERVER" > "$_wb/winebin/wineserver"
chmod +x "$_wb/winebin/wine" "$_wb/winebin/wineserver"
case ":$PATH:" in *":$_wb/winebin:"*) ;; *) export PATH=$_wb/winebin:$PATH ;; esac
unset _wb

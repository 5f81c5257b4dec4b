#!/usr/bin/env bash
# Makes a fresh Debian 12 machine ready to build and test both programs.
# Idempotent: every step checks whether it is already done.
#   scripts/setup.sh [BUILD_ROOT]     (default: ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_root=${1:-$here/build}
mkdir -p "$build_root"
build_root=$(cd "$build_root" && pwd)

SUDO=
[ "$(id -u)" = 0 ] || SUDO=sudo

packages=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 libz-mingw-w64-dev wine wine32 wine64 xvfb
          fonts-ipafont-gothic fonts-ipafont-mincho libstb-dev imagemagick dpkg-dev
          cmake ninja-build g++ make libpng-dev locales python3 xauth x11-utils
          # A real X screen of two monitors for the tests of where windows
          # open (Xvfb has one): the X server, its dummy video driver, and
          # xrandr, with which the tests lay the monitors out.
          xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
          # Packages come without what they only recommend. Without Wine's
          # Marlett font every close box shows the letter "r".
          fonts-wine)

need_apt=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  need_apt=1
fi
src_list=/etc/apt/sources.list.d/debian-src.sources
if [ ! -f "$src_list" ]; then
  $SUDO tee "$src_list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_apt=1
fi
# install_missing <package>...: installs those not installed yet, with fresh
# package lists.
apt_updated=0
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ $apt_updated = 0 ]; then
    $SUDO apt-get update -qq
    apt_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
[ $need_apt = 0 ] || { $SUDO apt-get update -qq; apt_updated=1; }
install_missing "${packages[@]}"
# Where 32-bit Wine runs (known once wine32 is in), Direct3D 9 needs the
# 32-bit Mesa drivers, and Wine's X driver the 32-bit X extensions it loads
# as it starts (without XRandR and Xinerama it sees one monitor as large as
# the whole screen), which are only recommended too.
. "$here/scripts/arch.sh"
if [ "$Q2_WINE_ARCH" = win32 ]; then
  install_missing libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386 \
    libxrandr2:i386 libxinerama1:i386 libxrender1:i386 libxcursor1:i386 libxi6:i386 libxcomposite1:i386
fi

# Japanese locale, so Wine's ANSI code page is 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP.utf8$'; then
  $SUDO sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

# libpng, cross-built from Debian's source package into a cached prefix,
# once for each Windows toolchain.
deps=$build_root/deps
build_png() {  # arch toolchain
  local prefix=$deps/libpng-$1
  [ -f "$prefix/lib/libpng16.a" ] && return 0
  mkdir -p "$deps/src"
  ( cd "$deps/src"
    if ! ls -d libpng1.6-*/ >/dev/null 2>&1; then
      apt-get source -qq libpng1.6 >/dev/null 2>&1
    fi
    srcdir=$(ls -d libpng1.6-*/ | head -n1)
    cmake -S "$srcdir" -B "png-build-$1" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/$2" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
      -DZLIB_LIBRARY=/usr/$1-w64-mingw32/lib/libz.a \
      -DZLIB_INCLUDE_DIR=/usr/$1-w64-mingw32/include >/dev/null
    cmake --build "png-build-$1" >/dev/null
    cmake --install "png-build-$1" >/dev/null )
}
build_png i686 mingw32.cmake
build_png x86_64 mingw64.cmake

# Wine: one prefix per build tree, a private HOME with an ALSA null device,
# and font replacements so Japanese text shows.
. "$here/scripts/wine-env.sh" "$build_root"
mkdir -p "$HOME"
printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
# (The mark names the settings' version, so an older prefix takes new ones.)
if [ ! -f "$WINEPREFIX/.q2-ready-2" ]; then
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
  reg=$build_root/fonts.reg
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n' > "$reg"
  for f in "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "MS Sans Serif" "MS Gothic" \
           "ＭＳ ゴシック" "ＭＳ 明朝" "MS Mincho" "ＭＳ Ｐ明朝" "MS PMincho"; do
    printf '"%s"="IPAGothic"\r\n' "$f" >> "$reg"
  done
  for f in "MS PGothic" "ＭＳ Ｐゴシック"; do
    printf '"%s"="IPAPGothic"\r\n' "$f" >> "$reg"
  done
  # A crashing program ends with its backtrace on the console instead of
  # waiting on a crash dialog nobody answers.
  printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n' >> "$reg"
  # Wine's Direct3D by default hands drawing to a thread of its own that
  # spins between frames: next to a software renderer that spin took most
  # of a core from every running game. Drawn on the caller's thread, an
  # idle game costs less than half of that.
  printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Direct3D]\r\n"csmt"=dword:00000000\r\n' >> "$reg"
  iconv -f UTF-8 -t CP932 "$reg" > "$reg.sjis"
  wine regedit "Z:$(echo "$reg.sjis" | tr / \\\\)" >/dev/null 2>&1 || true
  wineserver -w || true
  [ -d "$WINEPREFIX/drive_c" ] && touch "$WINEPREFIX/.q2-ready-2"
fi
# The caption buttons draw with Marlett. 64-bit Wine does not look in the
# folder where fonts-wine puts it, so each prefix gets its own copy in the
# Windows font folder, which every Wine scans.
fonts_dir=$WINEPREFIX/drive_c/windows/Fonts
if [ -d "$fonts_dir" ] && [ ! -f "$fonts_dir/marlett.ttf" ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$fonts_dir/"
fi
echo "setup: ready ($build_root)"

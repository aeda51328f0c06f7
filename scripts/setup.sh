#!/usr/bin/env bash
# Installs the Debian packages that building and playing need (./play), or
# those and the test, Windows and browser tools (./test), when any is missing
# (with sudo when not root). Sourced by ./play and ./test. The lists resolve
# on Debian 12 and Debian 13; the names that differ between releases are
# taken from what apt offers.

# Building the game, the runner and the content, and playing.
wibbos_play_packages=(
  cmake g++ pkg-config make
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libstb-dev
  libfreetype-dev fonts-dejavu-core libvorbis-dev zlib1g-dev libx11-dev
  xdg-utils
)
# What ./test adds: the test and benchmark libraries (with the JSON reader of
# the runner's tests), the private X display and its tools, the package
# checks, clang for fuzzing, the Windows cross build and Wine, and the
# browser build with a headless browser.
wibbos_test_packages=(
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xdotool imagemagick x11-utils xauth
  clang
  dpkg-dev fakeroot file lintian desktop-file-utils appstream
  g++-mingw-w64-x86-64-posix wine fonts-wine zip unzip
  emscripten chromium chromium-driver python3-selenium
)

# Whether apt knows a package it could install.
wibbos_offered() {
  apt-cache policy "$1" 2>/dev/null | grep '^  Candidate: [^(]' >/dev/null
}

# The packages whose names follow the release: clang's runtime (libFuzzer
# and the sanitizers) carries clang's major version, which the clang package
# names in its dependency; Wine's 64-bit loader is a package of its own only
# on some releases.
wibbos_release_packages() {
  local version
  version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n1)
  [ -n "$version" ] || return 1
  echo "libclang-rt-$version-dev"
  if wibbos_offered wine64; then echo wine64; fi
}

# The packages of the list not installed yet, one a line (one question to
# dpkg for all of them).
wibbos_missing() {
  [ $# -gt 0 ] || return 0
  local installed p
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null |
              awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)
  for p in "$@"; do
    grep -qxF "$p" <<<"$installed" || echo "$p"
  done
}

# Runs apt-get, waiting up to ten minutes for another apt (a desktop's
# automatic updates, often right after boot) to let go of its lock.
wibbos_apt() {
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -q -o DPkg::Lock::Timeout=600 "$@"
}

# wibbos_install_packages [play|test]: installs what is missing of that list.
wibbos_install_packages() {
  local kind=${1:-play}
  local wanted=("${wibbos_play_packages[@]}")
  [ "$kind" = test ] && wanted+=("${wibbos_test_packages[@]}")
  local missing updated=0
  missing=$(wibbos_missing "${wanted[@]}")
  if [ "$kind" = test ]; then
    local release
    if ! release=$(wibbos_release_packages); then
      # A fresh machine may have no package lists yet.
      wibbos_update
      updated=1
      release=$(wibbos_release_packages) || {
        echo "wibbos: apt offers no clang, so its runtime cannot be chosen" >&2
        return 1
      }
    fi
    missing+=$'\n'$(wibbos_missing $release)
  fi
  missing=$(grep -v '^$' <<<"$missing" || true)
  [ -z "$missing" ] && return 0
  echo "Installing: $(tr '\n' ' ' <<<"$missing")"
  if [ $updated -eq 0 ]; then wibbos_update; fi
  # shellcheck disable=SC2086 # one package name a word
  wibbos_apt install -y $missing || {
    echo "wibbos: apt-get install failed: the packages above are needed to build the game" >&2
    return 1
  }
}

# A failed update is said, not hidden; the install then tries the package
# lists apt already has.
wibbos_update() {
  if ! wibbos_apt update; then
    echo "wibbos: apt-get update failed: installing from the package lists apt already has" >&2
  fi
  return 0
}

# Configures and builds one build folder, everything or only the targets
# named after "--": wibbos_build DIR [cmake options...] [-- targets...]
wibbos_build() {
  local dir=$1; shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  # A folder configured before reconfigures itself when a CMake file changed;
  # asked for nothing new, it needs no configure of its own.
  if [ ${#options[@]} -gt 0 ] || [ ! -f "$wibbos_root/$dir/CMakeCache.txt" ] ||
     { [ ! -f "$wibbos_root/$dir/Makefile" ] && [ ! -f "$wibbos_root/$dir/build.ninja" ]; }; then
    cmake -S "$wibbos_root" -B "$wibbos_root/$dir" "${options[@]}" >/dev/null || return 1
  fi
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$wibbos_root/$dir" -j "$(nproc)" --target "${targets[@]}" || return 1
  else
    cmake --build "$wibbos_root/$dir" -j "$(nproc)" || return 1
  fi
}

wibbos_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when
# any is missing (with sudo when not root). Sourced by ./play and ./test.
wibbos_packages=(
  cmake g++ pkg-config make
  libgl-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libstb-dev
  libfreetype-dev fonts-dejavu-core libvorbis-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  libx11-dev xvfb xdotool imagemagick x11-utils xauth
  clang libclang-rt-14-dev
  dpkg-dev fakeroot file lintian desktop-file-utils appstream
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine zip unzip
)

wibbos_install_packages() {
  local missing=()
  for p in "${wibbos_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# Configures and builds one build folder, everything or only the targets
# named after "--": wibbos_build DIR [cmake options...] [-- targets...]
wibbos_build() {
  local dir=$1; shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  cmake -S "$wibbos_root" -B "$wibbos_root/$dir" "${options[@]}" >/dev/null || return 1
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$wibbos_root/$dir" -j "$(nproc)" --target "${targets[@]}" || return 1
  else
    cmake --build "$wibbos_root/$dir" -j "$(nproc)" || return 1
  fi
}

wibbos_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

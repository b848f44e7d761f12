#!/usr/bin/env bash
# Installs the Debian packages the program, its build and its tests need, only those missing.
# Usage: deps.sh [GROUP...]   GROUP is runtime, build or test; no group means all three.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The faces the window falls back to; the package depends on the same list.
mapfile -t fonts < <(grep -v '^#' "$here/../packaging/font-packages")

runtime=(libqt6widgets6 libqt6svg6 libqt6printsupport6 "${fonts[@]}")
# file and dpkg-dev let CPack compute the package's library dependencies.
build=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev librsvg2-bin dpkg-dev file)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  locales-all xvfb xauth mount
  dbus dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  clang-format
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream lintian
  poppler-utils
)

InstallMissing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

[ $# -gt 0 ] || set -- runtime build test
packages=()
for group in "$@"; do
  case $group in
    runtime) packages+=("${runtime[@]}") ;;
    build) packages+=("${build[@]}") ;;
    test) packages+=("${test[@]}") ;;
    *)
      echo "deps.sh: unknown group '$group' (runtime, build or test)" >&2
      exit 2
      ;;
  esac
done
InstallMissing "${packages[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the program, its build and its tests need, only those missing.
# Usage: deps.sh [GROUP...]   GROUP is runtime, build or test; no group means all three.
#        deps.sh --list GROUP...   prints the packages instead, one a line.
# The build and the package's own test run take their packages from debian/control, so make deps
# and dpkg-buildpackage always ask for the same.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
control=$here/../debian/control

# The entries of one field of debian/control, one a line, versions and architectures left out,
# only the first of alternatives, a build profile restriction kept after the name.
Field() {
  sed -n "/^$1:/,/^[^ ]/{ s/^$1://p; t; /^ /p; }" "$control" | tr ',' '\n' |
    sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/  */ /g' -e 's/^ //' -e 's/ $//' |
    grep -v -e '^$' -e '^\${'
}
# debhelper-compat is the virtual package debhelper provides; dpkg would never see it installed.
build_depends=$(Field Build-Depends | sed 's/^debhelper-compat$/debhelper/')

# The faces the window falls back to; the package depends on the same list.
mapfile -t fonts < <(grep -v '^#' "$here/../packaging/font-packages")
# The Qt libraries come into the package's Depends from the program itself, the rest, and what
# it recommends, from control.
mapfile -t depends < <(Field Depends; Field Recommends)
runtime=(libqt6widgets6 libqt6svg6 libqt6printsupport6 "${fonts[@]}" "${depends[@]}")
# build-essential is what every Debian package build may take for granted.
mapfile -t build < <(grep -v '<' <<<"$build_depends")
build=(build-essential "${build[@]}")
# What the package's own test run needs, then what the rest of the suite and its tools need.
mapfile -t test < <(sed -n 's/ <!nocheck>$//p' <<<"$build_depends")
test+=(
  xvfb xauth mount
  openbox
  valgrind
  dbus dbus-daemon dbus-bin at-spi2-core python3-pyatspi xdotool
  clang-format
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream lintian
)

InstallMissing() {
  local missing=() p
  for p in "$@"; do
    # Groups share packages (the fonts); each is named once.
    [[ " ${missing[*]} " == *" $p "* ]] && continue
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

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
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
if $list; then
  printf '%s\n' "${packages[@]}"
else
  InstallMissing "${packages[@]}"
fi

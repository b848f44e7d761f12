#!/usr/bin/env bash
# Builds the source and binary packages with dpkg-buildpackage from a copy of the checkout in
# OUT_DIR/gaseos-VERSION: dpkg-buildpackage writes the packages beside the tree it builds, so they
# land in OUT_DIR, and the checkout's own build folders stay out of the source package.
# OUT_DIR is made anew. Usage: build_packages.sh OUT_DIR [DPKG_BUILDPACKAGE_OPTION...]
set -euo pipefail
out=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -SVersion)
tree=$out/gaseos-$version

rm -rf "$out"
mkdir -p "$tree"
# The files git tracks or would add, as they are in the work tree; a deleted file is left out.
(
  cd "$top"
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
  done | tar --null -T - -cf -
) | tar -xf - -C "$tree"

# Under make these name a jobserver whose descriptors never reach the package build's own make.
unset MAKEFLAGS MFLAGS MAKELEVEL
(cd "$tree" && dpkg-buildpackage -us -uc "$@")
echo "Packages in $(cd "$out" && pwd):"
(cd "$out" && ls -1 ./*.changes ./*.dsc ./*.deb | sed 's|^\./|  |')

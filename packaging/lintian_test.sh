#!/usr/bin/env bash
# Runs lintian on the package the package test built: no error and no warning, pedantic tags
# included. Usage: lintian_test.sh LINTIAN PACKAGE_DIR
set -euo pipefail
lintian=$1 dir=$2
debs=("$dir"/*.deb)
[ -f "${debs[0]}" ] || {
  echo "FAIL: no .deb in $dir" >&2
  exit 1
}
# As root lintian says it should not run as root; that line is no tag.
"$lintian" --pedantic --info --fail-on error,warning "${debs[@]}" 2> >(grep -v 'root privileges' >&2)

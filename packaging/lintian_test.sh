#!/usr/bin/env bash
# Runs lintian on what the package test built, source and binary packages through the .changes:
# no error and no warning, pedantic tags included. Usage: lintian_test.sh LINTIAN PACKAGE_DIR
set -euo pipefail
lintian=$1 dir=$2
changes=("$dir"/*.changes)
[ -f "${changes[0]}" ] || {
  echo "FAIL: no .changes in $dir" >&2
  exit 1
}
# As root lintian says it should not run as root; that line is no tag.
"$lintian" --pedantic --info --fail-on error,warning "${changes[@]}" 2> >(grep -v 'root privileges' >&2)

#!/usr/bin/env bash
# make deps must install what dpkg-buildpackage asks for, read from the same debian/control: the
# build group is Build-Depends without the test suite's (the nocheck profile), the build and test
# groups together hold all of it. Usage: build_depends_test.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
touch "$empty/status"

# With no package installed every build dependency is unmet, and dpkg names them all.
Unmet() {
  dpkg-checkbuilddeps --admindir="$empty" "$@" "$top/debian/control" 2>&1 |
    sed -n 's/.*Unmet build dependencies: //p' | sed 's/([^)]*)//g' | tr ' ' '\n' |
    sed -e 's/:native$//' -e 's/^debhelper-compat$/debhelper/' | grep -v '^$' | sort -u
}
Listed() { "$top/scripts/deps.sh" --list "$@" | sort -u; }

status=0
diff <(Unmet -P nocheck) <(Listed build) || {
  echo "FAIL: make deps' build group (>) is not Build-Depends without nocheck (<)" >&2
  status=1
}
missing=$(comm -23 <(Unmet) <(Listed build test))
[ -z "$missing" ] || {
  echo "FAIL: make deps installs none of these Build-Depends: $missing" >&2
  status=1
}
exit $status

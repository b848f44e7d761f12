#!/bin/sh
# Runs a test with a 64 KiB tmpfs of its own in GASEOS_SMALL_FS, small enough to fill at once.
# It is mounted in a private mount namespace, so no other process sees it and it goes with the
# test. Where that cannot be done the test runs without it, told why in GASEOS_NO_SMALL_FS.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  GASEOS_NO_SMALL_FS="mounting a filesystem needs root" exec "$@"
fi
if ! unshare -m true 2>/dev/null; then
  GASEOS_NO_SMALL_FS="no mount namespace: unshare -m was refused" exec "$@"
fi
dir=$(mktemp -d)
status=0
unshare -m --propagation private sh -eu -c '
  dir=$1
  shift
  if ! mount -t tmpfs -o size=64k,mode=0700 gaseos-small "$dir"; then
    GASEOS_NO_SMALL_FS="mounting a tmpfs was refused" exec "$@"
  fi
  GASEOS_SMALL_FS=$dir exec "$@"
' sh "$dir" "$@" || status=$?
rmdir "$dir"
exit $status

#!/bin/sh
# The start-up floor stays a fair floor: it must draw every control the window shows as it opens,
# at the same place, in the same font and colours, with the same text. Each probe writes how it
# drew its controls once its first frame is painted; any difference is printed and fails.
# Usage: same-controls.sh WINDOW_PROBE FLOOR_PROBE
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen GASEOS_PROBE_CONTROLS="$out/window" "$1" >/dev/null
QT_QPA_PLATFORM=offscreen GASEOS_PROBE_CONTROLS="$out/floor" "$2" >/dev/null
if [ ! -s "$out/window" ]; then
  echo "the window probe described no controls" >&2
  exit 1
fi
diff -u "$out/window" "$out/floor"

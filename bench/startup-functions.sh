#!/bin/sh
# Lists the functions of the program's own code that run before the window's first frame, for
# the linker to lay out together (cmake/StartupOrder.cmake): the start-up probe, and the window
# program until a SIGTERM closes it, run under callgrind; every name of each function they ran
# goes into cmake/startup-functions.txt. Run it again after changing what the window does at
# start-up: a list out of date costs pages of memory, never behaviour.
#   startup-functions.sh PROBE WINDOW
set -eu
export LC_ALL=C
[ $# -eq 2 ] || { echo "usage: startup-functions.sh PROBE WINDOW" >&2; exit 2; }
out=$(cd "$(dirname "$0")/.." && pwd)/cmake/startup-functions.txt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen

# The mangled names callgrind saw run in PROGRAM's own code, then every name at their addresses.
# Callgrind names no object ("???") for the code an earlier list moved to the front of the
# program; only names PROGRAM defines are kept, so taking those as well takes nothing else.
Ran() {
  awk -v program="$1" '/^ob=/ { ob = substr($0, 4) }
    /^fn=/ && (ob == program || ob == "???") { print substr($0, 4) }' "$2" | sort -u >"$tmp/ran"
  nm --defined-only "$1" | awk '$2 ~ /^[tTwWi]$/ { print $1, $3 }' | sort -k2 >"$tmp/symbols"
  join -1 1 -2 2 -o 2.1 "$tmp/ran" "$tmp/symbols" | sort -u >"$tmp/addresses"
  sort "$tmp/symbols" | join -o 1.2 - "$tmp/addresses"
}

probe=$(realpath "$1")
window=$(realpath "$2")
valgrind -q --tool=callgrind --demangle=no --compress-strings=no \
  --callgrind-out-file="$tmp/probe.out" "$probe" >/dev/null 2>&1
# Callgrind writes its figures when the window quits on the signal, well after its first frame.
timeout -s TERM 60 valgrind -q --tool=callgrind --demangle=no --compress-strings=no \
  --callgrind-out-file="$tmp/window.out" "$window" >/dev/null 2>&1 || true
[ -s "$tmp/window.out" ] || { echo "startup-functions.sh: no profile of $window" >&2; exit 1; }
{
  echo "# The functions the window runs before its first frame; bench/startup-functions.sh."
  { Ran "$probe" "$tmp/probe.out"; Ran "$window" "$tmp/window.out"; } | sort -u
} >"$out"
echo "$(($(wc -l <"$out") - 1)) functions in $out"

#!/usr/bin/env bash
# Drives the real window through AT-SPI as a screen reader does. The window runs on a display
# and a session bus of its own, with the accessibility bus that at-spi2-core provides; the
# client is the Debian python3 with python3-pyatspi, and xdotool gives the window the keyboard
# (scripts/deps.sh installs them).
# Usage: run.sh GASEOS CLIENT.py
set -euo pipefail

app=$1
client=$2

if [ "${GASEOS_ATSPI_SESSION:-}" != 1 ]; then
  exec env GASEOS_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi

find_tool() {
  for candidate in "$@"; do
    [ -x "$candidate" ] && { echo "$candidate"; return; }
  done
  echo "missing: $1 (run scripts/deps.sh)" >&2
  exit 1
}
launcher=$(find_tool /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher)
# pyatspi is a Debian package: the python3 of the system has it, another one on PATH may not.
python=$(find_tool /usr/bin/python3)

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number, so runs side by side never collide.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

"$launcher" --launch-immediately 2>"$work/launcher.log" &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$app" 2>"$work/app.log" &
app_pid=$!
# No window manager gives the window the keyboard: it takes it itself, as a desktop would give
# it, so that keys reach it and the focus it reports is the keyboard's.
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1)
[ -n "$window" ] || { cat "$work/app.log" >&2; echo "the window did not show" >&2; exit 1; }
xdotool windowfocus --sync "$window"

status=0
"$python" "$client" "$app_pid" || status=$?

if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "the window ended during the test" >&2
  status=1
fi
kill -TERM "$app_pid" 2>/dev/null || true
app_status=0
wait "$app_pid" || app_status=$?
if [ "$app_status" -ne 0 ]; then
  echo "the window ended with status $app_status" >&2
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "--- window output ---" >&2
  cat "$work/app.log" >&2
fi
exit "$status"

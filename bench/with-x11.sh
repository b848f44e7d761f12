#!/bin/sh
# Runs a command on a real X11 server: Xvfb with the openbox window manager, so that windows are
# mapped, decorated and damaged as on a desktop. QT_QPA_PLATFORM is xcb for the command.
#   with-x11.sh COMMAND...
set -eu
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
export DISPLAY=":$display"
tries=0
until [ -e "/tmp/.X11-unix/X$display" ]; do
  tries=$((tries + 1))
  [ "$tries" -gt 100 ] && { echo "with-x11.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5  # openbox takes the screen before the first window maps
QT_QPA_PLATFORM=xcb "$@"

#!/bin/sh
# Runs a window test with Qt's AT-SPI bridge live, as it is under a screen reader: a D-Bus
# session of its own with the accessibility bus, and an X display of its own, since the bridge
# belongs to Qt's X11 platform. Without a live bridge Qt sends no accessibility events at all.
set -eu
exec dbus-run-session -- sh -eu -c '
  # Asking for the bus address starts the accessibility bus and waits until it is up.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  trap "kill $xvfb 2>/dev/null; rm -rf $dir" EXIT
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || { cat "$dir/xvfb.log" >&2; exit 1; }
  DISPLAY=":$(cat "$dir/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
' sh "$@"

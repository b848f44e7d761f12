#!/usr/bin/env bash
# Runs the window under Orca with speech off and drives it from the keyboard as a blind user
# would, then prints what Orca would have spoken (the SPEECH OUTPUT lines of its debug log).
# A tool for checking by hand, not part of the test suite: it needs orca and xdotool.
# Usage: orca_log.sh GASEOS [LOG]
set -euo pipefail

app=$1
log=${2:-orca-debug.log}

if [ "${GASEOS_ORCA_SESSION:-}" != 1 ]; then
  exec env GASEOS_ORCA_SESSION=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null

# A home of its own: Orca's first-run settings, with speech sent nowhere.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
mkdir -p "$XDG_DATA_HOME/orca"
# No speech server: Orca then writes each utterance to its log and speaks none.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
import orca.settings
orca.settings.speechServerFactory = "no-speech"
orca.settings.speechFactoryModules = []
orca.settings.enableBraille = False
# The log line by line, so that it holds every utterance when Orca is stopped.
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
PY
orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
sleep 4

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANGUAGE=en "$app" 2>"$work/app.log" &
pids+=($!)
sleep 3
# No window manager: the window takes the keyboard focus itself, and is then active.
window=$(xdotool search --sync --onlyvisible --name "GAS EQUATION" | head -n1)
xdotool windowfocus --sync "$window"
sleep 1

key() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.7
  done
}
type_text() {
  xdotool key ctrl+a
  xdotool type --delay 60 "$1"
  sleep 0.5
}
# Each step's utterances follow its heading.
step() {
  sleep 1.5
  utterances "$@"
}
said=0
utterances() {
  printf '\n--- %s\n' "$*"
  grep "SPEECH OUTPUT" "$log" | tail -n +"$((said + 1))" | sed "s/^.*SPEECH OUTPUT: //; s/'{'established.*\$/'/"
  said=$(grep -c "SPEECH OUTPUT" "$log")
}

step "the window opens"
# The worked example: Nitrogen, 70 °F, 10 L, 100 g; Return in the °F field calculates.
type_text Nitrogen; key Tab Tab
type_text 10; key Tab
type_text 100; key Tab
type_text 70; step "fields filled: Nitrogen, 10 L, 100 g, 70 °F"
key Return; step "Return in the °F field"
key shift+Tab; type_text 12,5; key Tab; step "12,5 in grams, then Tab"
key shift+Tab; type_text 100; key Tab; step "100 in grams again, then Tab"
key Tab Tab Tab Tab Tab; type_text 32; step "Start 32"
key Tab Tab Tab Tab Tab; step "Tab on to the stop list"
key Down Down Down Down Down Down Down Down Down Down; step "Down ten times on the closed stop list"
key shift+Tab shift+Tab shift+Tab shift+Tab; step "back to Calculate range"
key space; step "Space on Calculate range"
key Tab Tab Tab Tab Tab; step "Tab on to the slider"
key Right Right Right Right Right; step "Right five times on the slider"
key shift+Tab shift+Tab; key Right; step "Right on the chart"

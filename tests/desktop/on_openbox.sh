#!/bin/sh
# Runs a command on a desktop of its own: a virtual X screen (Xvfb) with the openbox window
# manager on it, both started here and stopped when the command ends. The command's exit status
# is this script's.
#   on_openbox.sh WIDTHxHEIGHT COMMAND [ARGUMENTS ...]
# Nothing of the person's own desktop is read or changed: openbox reads its configuration from
# the system's default (XDG_CONFIG_HOME points into an empty folder), and the display is one Xvfb
# finds free.
size="$1"; shift
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done

work=$(mktemp -d) || exit 2
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb takes a display number no other server holds and writes it out once it is listening.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 2; fi
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# openbox is ready once it has named itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  [ "$tries" -gt 100 ] && { echo "openbox did not start:"; cat "$work/openbox.log"; exit 2; }
  sleep 0.1
done

unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb "$@"

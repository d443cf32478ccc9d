#!/bin/sh
# Run inside xvfb-run: starts the game, waits for its main window to be mapped, quits it through
# File > Close and reports what happened. Usage: quit_under_xvfb.sh PROGRAM GAME_DIR ERR_FILE
program="$1"; gamedir="$2"; errors="$3"
cd "$gamedir" || exit 2
"$program" 2>"$errors" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Marevast 2$' | head -n 1)
[ -n "$window" ] || { echo "no window"; kill "$pid"; exit 3; }
xwininfo -id "$window" | grep -q 'Map State: IsViewable' && echo "mapped"
# The File menu is the menu bar's first entry; Close is its last item.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 18 12 click 1
sleep 0.5
xdotool key Up Return
wait "$pid"
echo "exit $?"

#!/bin/sh
# Run inside xvfb-run: starts the game in WORK_DIR with the arguments given, waits for a window
# named "Marevast 2" (a message box has that title too), answers it with Return and reports how
# the program ended. Usage: answer_under_xvfb.sh PROGRAM WORK_DIR [ARGUMENT...]
program="$1"; work="$2"; shift 2
cd "$work" || exit 2
"$program" "$@" 2>/dev/null &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Marevast 2$' | head -n 1)
[ -n "$window" ] || { echo "no window"; kill "$pid"; exit 3; }
echo "shown"
sleep 0.5  # the box takes the keyboard once it is mapped
xdotool key Return
wait "$pid"
echo "exit $?"

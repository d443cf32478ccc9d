#!/bin/sh
# Run inside xvfb-run: starts the game in WORK_DIR with the arguments given, waits for a window
# named "Marevast 2" (a message box has that title too), answers it with Return and reports how
# the program ended; a program that goes on is left to the caller's timeout.
# Usage: answer_under_xvfb.sh PROGRAM WORK_DIR [ARGUMENT...]
program="$1"; work="$2"; shift 2
cd "$work" || exit 2
"$program" "$@" 2>/dev/null &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Marevast 2$' | head -n 1)
[ -n "$window" ] || { echo "no window"; kill "$pid"; exit 3; }
echo "shown"
# The box takes the keyboard a moment after it is mapped: Return until the program has gone.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || break
  xdotool key Return
done
wait "$pid"
echo "exit $?"

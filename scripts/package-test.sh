#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh), inspects it (dpkg-deb -c, lintian: no error
# allowed, the rest listed), unpacks it with dpkg -x into a temporary folder (a scratch root; the
# machine's own /usr is not touched), checks the unpacked tree (packaging/check-install.sh: the
# validators of the desktop files, the programs run from there), and starts the unpacked
# marevast2 under Xvfb from an unrelated working directory with a saved game on its command line:
# it must reach that game's first human turn (the main window's title names the nation on turn
# and the unit map is shown), and write nothing but its autosave in the user's data folder.
set -euo pipefail

# Inside xvfb-run: PROGRAM SAVE RESULT_DIR. Prints what it saw; exits non-zero on a failure.
if [ "${1:-}" = "--under-xvfb" ]; then
  program="$2"; save="$3"; out="$4"
  "$program" "$save" 2>"$out/stderr.txt" &
  pid=$!
  turn=$(timeout 120 xdotool search --sync --onlyvisible --name "'s turn" 2>/dev/null | head -n 1 || true)
  [ -n "$turn" ] || { echo "no turn began"; kill "$pid"; exit 1; }
  echo "title: $(xdotool getwindowname "$turn")"
  # A desktop matches the window to marevast2.desktop by its class.
  class="$(xprop -id "$turn" WM_CLASS)"
  echo "$class"
  case "$class" in *'"marevast2"'*) ;; *) echo "the window's class is not marevast2"; kill "$pid"; exit 1 ;; esac
  unitmap=$(timeout 30 xdotool search --sync --onlyvisible --name '^Unit map$' 2>/dev/null | head -n 1 || true)
  [ -n "$unitmap" ] || { echo "no unit map"; kill "$pid"; exit 1; }
  echo "unit map shown"
  # The turn's autosave, before the game is stopped.
  for _ in $(seq 100); do
    [ -z "$(find "$HOME" -name autosave.sav 2>/dev/null)" ] || break
    sleep 0.2
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
BUILD="$(realpath -m "${MAREVAST_PACKAGE_BUILD_DIR:-build-deb}")"

DEB="$(MAREVAST_PACKAGE_BUILD_DIR="$BUILD" "$MAREVAST_ROOT/scripts/package.sh" | tail -n 1)"
echo "Package: $DEB ($(stat -c %s "$DEB") bytes, installed $(dpkg-deb -f "$DEB" Installed-Size) KiB)"
echo "Depends: $(dpkg-deb -f "$DEB" Depends)"
echo "Recommends: $(dpkg-deb -f "$DEB" Recommends)"

echo "Contents (dpkg-deb -c):"
dpkg-deb -c "$DEB" | awk '{print "  " $6 ($7 ? " " $7 : "")}'
outside="$(dpkg-deb -c "$DEB" | awk '{print $6}' | grep -v '^\./usr/' | grep -vx '\./' || true)"
[ -z "$outside" ] || { echo "The package installs outside /usr: $outside"; exit 1; }

echo "lintian (errors fail the test; warnings and notes are listed):"
lintian --fail-on error --display-info "$DEB" 2>/dev/null | sed 's/^/  /' || { echo "lintian reports an error"; exit 1; }

SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
ROOT="$SCRATCH/root"
echo "Unpacking with dpkg -x into the scratch root $ROOT"
dpkg -x "$DEB" "$ROOT"
"$MAREVAST_ROOT/packaging/check-install.sh" "$ROOT/usr" games

# A game whose first nation on turn is human-led, on the installed scenario.
cmake --build "$BUILD" --target marevast-make-human-save >/dev/null
mkdir -p "$SCRATCH/saves" "$SCRATCH/elsewhere" "$SCRATCH/home" "$SCRATCH/runtime" "$SCRATCH/xvfb"
chmod 700 "$SCRATCH/runtime"
SAVE="$SCRATCH/saves/first turn.sav"
"$(find_executable "$BUILD" marevast-make-human-save)" "$ROOT/usr/share/marevast2/Marevast 2.DAT" "$SAVE"
find "$ROOT" -printf '%P %s %T@\n' | sort >"$SCRATCH/root-before.txt"

echo "Starting the installed marevast2 under Xvfb from $SCRATCH/elsewhere with \"$SAVE\""
(
  cd "$SCRATCH/elsewhere"
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    HOME="$SCRATCH/home" XDG_RUNTIME_DIR="$SCRATCH/runtime" \
    xvfb-run -a -s "-screen 0 1280x800x24" "$MAREVAST_ROOT/scripts/package-test.sh" --under-xvfb \
    "$ROOT/usr/games/marevast2" "$SAVE" "$SCRATCH/xvfb"
)
if [ -s "$SCRATCH/xvfb/stderr.txt" ]; then
  echo "The game wrote to its error output:"; cat "$SCRATCH/xvfb/stderr.txt"; exit 1
fi
[ -z "$(ls -A "$SCRATCH/elsewhere")" ] || { echo "The game wrote into its working directory: $(ls -A "$SCRATCH/elsewhere")"; exit 1; }
find "$ROOT" -printf '%P %s %T@\n' | sort | cmp -s - "$SCRATCH/root-before.txt" \
  || { echo "The game changed its installed files"; exit 1; }
# Only the user's data, settings and cache folders may have been written, and the turn's
# autosave must be in the data folder.
stray="$(cd "$SCRATCH/home" && find . -mindepth 1 -maxdepth 2 | grep -v -e '^\./\.local$' -e '^\./\.local/share$' \
  -e '^\./\.config' -e '^\./\.cache' || true)"
[ -z "$stray" ] || { echo "The game wrote outside the user's data and settings folders: $stray"; exit 1; }
autosave="$(find "$SCRATCH/home/.local/share" -name autosave.sav 2>/dev/null | head -n 1)"
[ -n "$autosave" ] || { echo "The first turn left no autosave in the user's data folder"; exit 1; }
echo "Autosave of the first turn: ${autosave#"$SCRATCH/home/"}"
echo "The package test passed."

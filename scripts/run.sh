#!/usr/bin/env bash
# Installs what the build needs (Qt 6 included), builds the game and only what it needs in build/
# and starts it from its game directory (build/game, where the scenario, sounds and help are
# assembled). Arguments go to the game (a saved game to open, --version ...).
# MAREVAST_BUILD_DIR chooses another build directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"
BUILD="$(realpath -m "${MAREVAST_BUILD_DIR:-build}")"

cmake -S . -B "$BUILD"
# Only the game and its game directory: the tests and benchmarks are test.sh's.
cmake --build "$BUILD" -j"$JOBS" --target game

GAME="$BUILD/src/app/marevast2"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open the game on; run it under Xvfb instead:"
  echo "  (cd '$BUILD/game' && xvfb-run -a '$GAME')"
  exit 1
fi
cd "$BUILD/game"
exec "$GAME" "$@"

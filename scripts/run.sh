#!/usr/bin/env bash
# Builds the game in build/ and starts it from its game directory (build/game, where the scenario,
# sounds and help are assembled). Until the game window exists it checks the shipped scenario and
# runs a short all-computer simulation, whichever of the two tools exists.
# MAREVAST_GAME_TARGET names the game's executable (marevast2 unless set).
# MAREVAST_BUILD_DIR chooses another build directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"
BUILD="$(realpath -m "${MAREVAST_BUILD_DIR:-build}")"

cmake -S . -B "$BUILD"
cmake --build "$BUILD" -j"$JOBS"

GAME="$(find_executable "$BUILD" "${MAREVAST_GAME_TARGET:-marevast2}")"
if [ -n "$GAME" ]; then
  cd "$BUILD/game"
  exec "$GAME" "$@"
fi

ran=0
SCENARIO_TOOL="$(find_executable "$BUILD" marevast-scenario)"
if [ -n "$SCENARIO_TOOL" ]; then
  "$SCENARIO_TOOL" check "$BUILD/game/Marevast 2.DAT"
  echo "Scenario check passed: $BUILD/game/Marevast 2.DAT"
  ran=1
fi
SIM="$(find_executable "$BUILD" marevast-sim)"
if [ -n "$SIM" ]; then
  (cd "$BUILD/game" && "$SIM" --games 1 --years 5 --check)
  ran=1
fi
if [ "$ran" -eq 0 ]; then
  echo "Built. There is no game window, scenario tool or simulator to run yet."
fi

#!/usr/bin/env bash
# Builds the game in build/ and starts it from its game directory (build/game, where the scenario,
# sounds and help are assembled). Until the game window exists it checks the shipped scenario and
# runs a short all-computer simulation, whichever of the two tools exists.
# MAREVAST_GAME_TARGET names the game's executable (marevast2 unless set).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"

cmake -S . -B build
cmake --build build -j"$JOBS"

GAME="$(find_executable build "${MAREVAST_GAME_TARGET:-marevast2}")"
if [ -n "$GAME" ]; then
  cd build/game
  exec "$GAME" "$@"
fi

ran=0
SCENARIO_TOOL="$(find_executable build marevast-scenario)"
if [ -n "$SCENARIO_TOOL" ]; then
  "$SCENARIO_TOOL" check "build/game/Marevast 2.DAT"
  ran=1
fi
SIM="$(find_executable build marevast-sim)"
if [ -n "$SIM" ]; then
  "$SIM" --games 1 --years 5 --check
  ran=1
fi
if [ "$ran" -eq 0 ]; then
  echo "Built. There is no game window, scenario tool or simulator to run yet."
fi

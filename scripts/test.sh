#!/usr/bin/env bash
# Builds everything in build/ and runs every test, the window tests included (on Qt's offscreen
# platform, and one that starts the program under Xvfb); then builds the core, tools and tests with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the tests there, and a
# short all-computer simulation with every invariant checked once the simulator exists; then
# fuzzes the saved-game loader and the scenario reader for about a minute each (scripts/fuzz.sh,
# in build-fuzz/). MAREVAST_BUILD_DIR and MAREVAST_ASAN_BUILD_DIR choose other build directories;
# MAREVAST_FUZZ_TIME the seconds of fuzzing per target (0: none).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"
ASAN_BUILD="$(realpath -m "${MAREVAST_ASAN_BUILD_DIR:-build-asan}")"
BUILD="$(realpath -m "${MAREVAST_BUILD_DIR:-build}")"

cmake -S . -B "$BUILD"
cmake --build "$BUILD" -j"$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS"

cmake -S . -B "$ASAN_BUILD" -DMAREVAST_SANITIZE=ON -DMAREVAST_CORE_ONLY=ON
cmake --build "$ASAN_BUILD" -j"$JOBS"
ctest --test-dir "$ASAN_BUILD" --output-on-failure -j"$JOBS"

SIM="$(find_executable "$ASAN_BUILD" marevast-sim)"
if [ -n "$SIM" ]; then
  echo "Simulating under the sanitizers: $SIM"
  # From the game directory, where the built scenario file is, as the game itself runs.
  (cd "$ASAN_BUILD/game" && "$SIM" --games 4 --years 5 --check --quiet)
fi
FUZZ_TIME="${MAREVAST_FUZZ_TIME:-60}"
if [ "$FUZZ_TIME" -gt 0 ]; then
  MAREVAST_FUZZ_TIME="$FUZZ_TIME" "$MAREVAST_ROOT/scripts/fuzz.sh"
fi
echo "All tests passed."

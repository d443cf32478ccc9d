#!/usr/bin/env bash
# Checks the formatting of the C++ files (scripts/check-format.sh); builds everything in build/
# and runs every test, the window tests included (on Qt's offscreen platform, and one that starts
# the program under Xvfb), and a short run of random events on the windows; builds and tries the
# Debian package (scripts/package-test.sh, in build-deb/); then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer (the windows on Qt included) in build-asan/ and
# runs the tests there, a short all-computer simulation with every invariant checked, and another
# short run of random events; last, it fuzzes the saved-game loader and the scenario reader for
# about a minute each (scripts/fuzz.sh, in build-fuzz/). Every one of these builds treats warnings
# as errors (MAREVAST_WERROR). MAREVAST_BUILD_DIR and MAREVAST_ASAN_BUILD_DIR choose other build
# directories; MAREVAST_FUZZ_TIME the seconds of fuzzing per target (0: none).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"
# The cheapest check first: every C++ file formatted as .clang-format says.
"$MAREVAST_ROOT/scripts/check-format.sh"
# The package and fuzz builds read it from the environment.
export MAREVAST_WERROR=ON

# A short run of marevast-monkey from the build's game directory: build dir, events, seed.
random_events() {
  local monkey
  monkey="$(find_executable "$1" marevast-monkey)"
  [ -n "$monkey" ] || return 0
  echo "Random events on the windows: $monkey --events $2 --seed $3"
  (cd "$1/game" && "$monkey" --events "$2" --seed "$3")
}
ASAN_BUILD="$(realpath -m "${MAREVAST_ASAN_BUILD_DIR:-build-asan}")"
BUILD="$(realpath -m "${MAREVAST_BUILD_DIR:-build}")"

cmake -S . -B "$BUILD" -DMAREVAST_WERROR=ON
cmake --build "$BUILD" -j"$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS"
random_events "$BUILD" 4000 1
# The Debian package, built in build-deb/, unpacked into a scratch root and started from there.
"$MAREVAST_ROOT/scripts/package-test.sh"

cmake -S . -B "$ASAN_BUILD" -DMAREVAST_SANITIZE=ON -DMAREVAST_CORE_ONLY=OFF -DMAREVAST_WERROR=ON
cmake --build "$ASAN_BUILD" -j"$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$ASAN_BUILD" --output-on-failure -j"$JOBS"

SIM="$(find_executable "$ASAN_BUILD" marevast-sim)"
if [ -n "$SIM" ]; then
  echo "Simulating under the sanitizers: $SIM"
  # From the game directory, where the built scenario file is, as the game itself runs.
  (cd "$ASAN_BUILD/game" && "$SIM" --games 4 --years 5 --check --quiet)
fi
random_events "$ASAN_BUILD" 3000 2
FUZZ_TIME="${MAREVAST_FUZZ_TIME:-60}"
if [ "$FUZZ_TIME" -gt 0 ]; then
  MAREVAST_FUZZ_TIME="$FUZZ_TIME" "$MAREVAST_ROOT/scripts/fuzz.sh"
fi
echo "All tests passed."

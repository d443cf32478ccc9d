#!/usr/bin/env bash
# Builds everything in build/ and runs every test; then builds the core, tools and tests with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the tests there, and a
# short all-computer simulation with every invariant checked once the simulator exists.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"

cmake -S . -B build
cmake --build build -j"$JOBS"
ctest --test-dir build --output-on-failure -j"$JOBS"

cmake -S . -B build-asan -DMAREVAST_SANITIZE=ON -DMAREVAST_CORE_ONLY=ON
cmake --build build-asan -j"$JOBS"
ctest --test-dir build-asan --output-on-failure -j"$JOBS"

SIM="$(find_executable build-asan marevast-sim)"
if [ -n "$SIM" ]; then
  echo "Simulating under the sanitizers: $SIM"
  "$SIM" --games 4 --years 5 --check --quiet
fi
echo "All tests passed."

#!/usr/bin/env bash
# Fuzzes the game-file loaders with libFuzzer (Debian's clang) under AddressSanitizer and
# UndefinedBehaviorSanitizer: any bytes as a saved game and as the scenario file, each accepted
# file played on with two seeds (a battle in progress to its end, then a quarter's six cycles) with
# every invariant checked after every turn, and as a turn file of a game by mail (an accepted turn
# played and its next file read back). Builds in build-fuzz/.
#
#   scripts/fuzz.sh [RUNS] [JOBS]       RUNS inputs per target (default 1000000), over JOBS processes
#   MAREVAST_FUZZ_TIME=60 scripts/fuzz.sh   instead: about that many seconds per target, one process
#   MAREVAST_FUZZ_TARGETS="Scenario"        only these targets (default: SavedGame Scenario TurnFile)
#   MAREVAST_WERROR=ON                      the compiler's warnings are errors (scripts/test.sh sets it)
#
# Every input that makes a target fail is copied into tests/regression/<target>/, where the normal
# tests load it; commit it with the fix. The corpus grows in build-fuzz/corpus/<target>/ from the
# committed seeds in fuzz/corpus/. Exits with 1 when any target failed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
BUILD="$(realpath -m "${MAREVAST_FUZZ_BUILD_DIR:-build-fuzz}")"
RUNS="${1:-1000000}"
JOBS="${2:-$(jobs_count)}"
TARGETS="${MAREVAST_FUZZ_TARGETS:-SavedGame Scenario TurnFile}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DMAREVAST_FUZZ=ON -DMAREVAST_WERROR="${MAREVAST_WERROR:-OFF}"
cmake --build "$BUILD" -j"$(jobs_count)" --target scenario_data $(printf 'fuzz_%s ' $TARGETS)

failed=0
for target in $TARGETS; do
  lower="$(echo "$target" | tr 'A-Z' 'a-z')"
  # The longest file each loader can accept (a saved game: 200 armies, 100 fleets, 40 news lines
  # and a battle), and one byte more.
  # A turn file: the longest saved game with a full key table and a few reports.
  case "$target" in SavedGame) maxlen=258715 ;; TurnFile) maxlen=270000 ;; *) maxlen=140707 ;; esac
  corpus="$BUILD/corpus/$lower" logs="$BUILD/logs/$lower" found="$BUILD/found/$lower"
  mkdir -p "$corpus" "$logs" "$found"
  rm -f "$logs"/*.log "$found"/*
  start=$(date +%s)
  if [ -n "${MAREVAST_FUZZ_TIME:-}" ]; then
    args=(-max_total_time="$MAREVAST_FUZZ_TIME")
    workers=1
  else
    workers="$JOBS"
    args=(-runs=$(((RUNS + workers - 1) / workers)) -jobs="$workers" -workers="$workers")
  fi
  # Run from the log folder: libFuzzer writes one fuzz-<n>.log per job there (one process writes
  # only the driver's log).
  status=0
  (cd "$logs" && "$BUILD/fuzz/fuzz_$target" "${args[@]}" -max_len="$maxlen" -artifact_prefix="$found/" -print_final_stats=1 \
     "$corpus" "$MAREVAST_ROOT/fuzz/corpus/$lower" > "$logs/driver.log" 2>&1) || status=$?
  seconds=$(($(date +%s) - start))
  # Each job's last status line counts its inputs, also for a job that was stopped early.
  inputs=0
  for log in "$logs"/*.log; do
    n=$(grep -o '^#[0-9][0-9]*' "$log" | tail -1 | tr -d '#')
    inputs=$((inputs + ${n:-0}))
  done
  coverage=$(cat "$logs"/*.log | sed -n 's/^#[0-9]*.* cov: \([0-9]*\) ft: \([0-9]*\).*/\1 \2/p' | sort -n | tail -1)
  echo "$target: $inputs inputs in $seconds s over $workers process(es); coverage (edges, features): ${coverage:-none}; corpus $(ls "$corpus" | wc -l) files"
  if compgen -G "$found/*" > /dev/null; then
    mkdir -p "tests/regression/$lower"
    for f in "$found"/*; do cp "$f" "tests/regression/$lower/found-$(basename "$f")"; done
    echo "$target: FAILED; the inputs are in tests/regression/$lower/ and the reports in $logs/"
    grep -h -A3 "runtime error\|ERROR: AddressSanitizer\|fault:" "$logs"/*.log | head -40 || true
    failed=1
  elif [ "$status" -ne 0 ]; then
    echo "$target: libFuzzer exited with $status; see $logs/"
    failed=1
  fi
done
exit "$failed"

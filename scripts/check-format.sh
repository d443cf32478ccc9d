#!/usr/bin/env bash
# Checks that every C++ file of the project (the tracked .cpp and .h files under src/, tests/,
# tools/, bench/ and fuzz/) is formatted as .clang-format says, with clang-format --dry-run
# -Werror. Lists the files that are not and how to format them; exits with 1 when there is any.
#
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    format those files in place instead (clang-format -i)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$MAREVAST_ROOT"

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *) echo "usage: scripts/check-format.sh [--fix]" >&2; exit 2 ;;
esac

if ! command -v clang-format >/dev/null; then
  echo "The format check needs clang-format, which is not installed: apt-get install clang-format" >&2
  exit 1
fi

# Without the style file clang-format would quietly use its own default style.
if [ ! -f .clang-format ]; then
  echo "The format check needs the style file $MAREVAST_ROOT/.clang-format, which is missing" >&2
  exit 1
fi

cxx_folders=(src tests tools bench fuzz)
pathspecs=()
for folder in "${cxx_folders[@]}"; do pathspecs+=("$folder/*.cpp" "$folder/*.h"); done
mapfile -t files < <(git ls-files -- "${pathspecs[@]}")
if ((${#files[@]} == 0)); then
  echo "The format check found no C++ file under ${cxx_folders[*]} (is this a git checkout?)" >&2
  exit 1
fi

if ((fix)); then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(jobs_count)" clang-format -i
  echo "Formatted ${#files[@]} files with $(clang-format --version)."
  exit 0
fi

# One line per file that fails: "unformatted FILE" when it differs from its formatting, "failed
# FILE: MESSAGE" for any other error of clang-format (a crash, an unreadable .clang-format).
check_one() {
  local out
  if out="$(clang-format --dry-run -Werror "$1" 2>&1)"; then return 0; fi
  if grep -q "error: code should be clang-formatted" <<<"$out"; then
    printf 'unformatted %s\n' "$1"
  else
    printf 'failed %s: %s\n' "$1" "$(head -n 3 <<<"$out" | tr '\n' ' ')"
  fi
}
export -f check_one
results="$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(jobs_count)" bash -c 'check_one "$1"' _ | sort)"
mapfile -t unformatted < <(sed -n 's/^unformatted //p' <<<"$results")
mapfile -t failures < <(sed -n 's/^failed //p' <<<"$results")
if ((${#failures[@]} > 0)); then
  echo "clang-format could not check ${#failures[@]} files; the first of them:" >&2
  printf '  %s\n' "${failures[@]:0:5}" >&2
  exit 1
fi
if ((${#unformatted[@]} > 0)); then
  echo "${#unformatted[@]} of ${#files[@]} C++ files are not formatted as .clang-format says:"
  printf '  %s\n' "${unformatted[@]}"
  echo "Format them with: scripts/check-format.sh --fix   (or: clang-format -i FILE...)"
  echo "The check uses $(clang-format --version); another version of clang-format may format differently."
  exit 1
fi
echo "Format check: the ${#files[@]} C++ files are formatted as .clang-format says."

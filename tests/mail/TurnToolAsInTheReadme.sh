#!/usr/bin/env bash
# Runs marevast-turn as the README shows it (the commands of its example, read from the README
# itself), in a fresh folder, with the tool on the PATH; then the refusals a user meets:
#   TurnToolAsInTheReadme.sh TOOL_DIR WORK_DIR README
set -uo pipefail
export PATH="$1:$PATH"
readme="$(realpath "$3")"
rm -rf "$2" && mkdir -p "$2" && cd "$2" || exit 1
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cat > passwords.txt <<'PASSWORDS'
Rome:wolf of the Tiber
Carthage:Melqart's fire
PASSWORDS
mapfile -t commands < <(sed -n 's/^  \(marevast-turn \(new\|info\|verify\) [^#]*\).*/\1/p' "$readme")
[ "${#commands[@]}" -eq 3 ] || fail "the README shows ${#commands[@]} marevast-turn commands, not new, info and verify"
for command in "${commands[@]}"; do
  echo "\$ $command"
  eval "$command" > out.txt || fail "$command"
  cat out.txt
  case "$command" in *" info "*) cp out.txt info.txt ;; esac
done
grep -q '^Turn       1$' info.txt || fail "info names no turn 1"
grep -q '^On turn    Rome (' info.txt || fail "info does not name Rome on turn"
grep -q '^Date       Spring 270 BC, week 1$' info.txt || fail "info names no date"
grep -q '^Signature  holds' info.txt || fail "info does not say the signature holds"
grep -q 'wolf' GAME.mvturn && fail "a password is in the turn file"

# One changed byte: verify refuses with one line and exit 1.
cp GAME.mvturn changed.mvturn
printf '\x55' | dd of=changed.mvturn bs=1 seek=60000 conv=notrunc 2>/dev/null
marevast-turn verify changed.mvturn > out.txt 2> err.txt
status=$?
[ "$status" -eq 1 ] || fail "verify of a changed file exited with $status"
[ "$(wc -l < err.txt)" -eq 1 ] || fail "verify of a changed file said $(wc -l < err.txt) lines"
grep -q 'signature does not hold' err.txt || fail "verify gave no reason: $(cat err.txt)"
# A cut file, and a saved game given as a turn file.
head -c 3000 GAME.mvturn > cut.mvturn
marevast-turn verify cut.mvturn 2> err.txt && fail "verify accepted a cut file"
grep -q 'before the turn does' err.txt || fail "verify of a cut file: $(cat err.txt)"

# The player on turn makes a plain saved game of it; a wrong password makes nothing.
marevast-turn export GAME.mvturn --passwords passwords.txt --output Rome.sav || fail "export"
[ -s Rome.sav ] || fail "export wrote no saved game"
printf 'Rome:not the password\n' > wrong.txt
marevast-turn export GAME.mvturn --passwords wrong.txt --output Wrong.sav 2> err.txt && fail "export took a wrong password"
grep -q 'This is not the password of Rome.' err.txt || fail "export with a wrong password: $(cat err.txt)"
[ -e Wrong.sav ] && fail "export wrote a file for a wrong password"
# ... and makes it a game by mail again.
marevast-turn new --from Rome.sav --passwords passwords.txt --output AGAIN.mvturn || fail "new --from"
marevast-turn verify AGAIN.mvturn || fail "verify of the file made from a saved game"

marevast-turn frobnicate 2> /dev/null
[ $? -eq 2 ] || fail "an unknown command does not exit with 2"
[ "$failures" -eq 0 ] && echo "marevast-turn: all as the README says"
exit $((failures > 0))

#!/usr/bin/env bash
# Checks an installed tree of the game: check-install.sh PREFIX BINDIR
#   PREFIX  the installed /usr, wherever it lies now (a DESTDIR install, a package unpacked with
#           dpkg -x): its programs must find their data there, not where they were built for
#   BINDIR  the programs' folder under it (bin, or games for the package)
# The desktop files pass their validators, the icons have their sizes, the saved games' MIME type
# registers, the manual pages and Debian documents are well formed; the programs answer --help
# and --version without a display and play from an unrelated working directory; an install with
# its scenario gone names that file. Exits non-zero at the first failure, saying what failed.
set -euo pipefail
PREFIX="$(realpath "$1")"
BIN="$PREFIX/$2"
SHARE="$PREFIX/share"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }
step() { echo "check-install: $*"; }

step "the programs, their game directory and their documents are there"
for f in "$BIN/marevast2" "$BIN/marevast-sim" "$BIN/marevast-scenario" "$SHARE/marevast2/Marevast 2.DAT" \
         "$SHARE/marevast2/help/index.html" "$SHARE/doc/marevast2/copyright" "$SHARE/doc/marevast2/changelog.gz"; do
  [ -f "$f" ] || fail "missing $f"
done
for n in 1 2 3 4 5 6 7 8 9 10; do [ -f "$SHARE/marevast2/WAVS/Sound$n.WAV" ] || fail "missing Sound$n.WAV"; done

step "desktop entry: desktop-file-validate"
DESKTOP="$SHARE/applications/marevast2.desktop"
desktop-file-validate "$DESKTOP"
grep -q '^Exec=marevast2 %f$' "$DESKTOP" || fail "the desktop entry does not pass the file it is opened with (%f)"
grep -q '^MimeType=application/x-marevast2-save;$' "$DESKTOP" || fail "the desktop entry does not open saved games"

step "AppStream metainfo: appstreamcli validate --no-net"
METAINFO="$SHARE/metainfo/io.github.marevast.marevast2.metainfo.xml"
appstreamcli validate --no-net "$METAINFO"
grep -q '<launchable type="desktop-id">marevast2.desktop</launchable>' "$METAINFO" || fail "metainfo does not launch the desktop entry"
grep -q '<content_rating type="oars-1.1">' "$METAINFO" || fail "metainfo has no content rating"
grep -q '<screenshot type="default">' "$METAINFO" || fail "metainfo has no screenshots"

step "MIME type: update-mime-database registers *.sav"
mkdir -p "$SCRATCH/mime/packages"
cp "$SHARE/mime/packages/marevast2.xml" "$SCRATCH/mime/packages/"
update-mime-database "$SCRATCH/mime" 2>/dev/null
grep -qx '50:application/x-marevast2-save:\*\.sav' "$SCRATCH/mime/globs2" || fail "the saved-game type did not register"

step "icons: hicolor 16 to 256 and scalable"
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%d %d", $3 * 256 + $4, $7 * 256 + $8}'; }
for size in 16 32 48 64 128 256; do
  icon="$SHARE/icons/hicolor/${size}x${size}/apps/marevast2.png"
  [ -f "$icon" ] || fail "missing $icon"
  [ "$(png_size "$icon")" = "$size $size" ] || fail "$icon is $(png_size "$icon"), not ${size}x$size"
done
svg="$SHARE/icons/hicolor/scalable/apps/marevast2.svg"
rsvg-convert -w 128 -h 128 "$svg" -o "$SCRATCH/svg.png" || fail "$svg does not render"
[ "$(png_size "$SCRATCH/svg.png")" = "128 128" ] || fail "$svg renders at the wrong size"

step "manual pages: one per program, each with its options from --help"
for program in marevast2 marevast-sim marevast-scenario; do
  page="$SHARE/man/man6/$program.6.gz"
  [ -f "$page" ] || fail "missing $page"
  zcat "$page" | grep -q '^\.SH SYNOPSIS' || fail "$page has no synopsis"
  for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$BIN/$program" --help | grep -o -e '--[a-z][a-z-]*' | sort -u); do
    zcat "$page" | grep -qF -e "${option//-/\\-}" || fail "$page lacks $option of $program --help"
  done
  MANWIDTH=80 man -l "$page" >/dev/null 2>"$SCRATCH/man.err" || fail "$page does not format"
  [ ! -s "$SCRATCH/man.err" ] || fail "$page formats with warnings: $(cat "$SCRATCH/man.err")"
done

step "Debian documents: a machine-readable copyright, a changelog of this version"
head -n 1 "$SHARE/doc/marevast2/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "copyright is not in the machine-readable format"
zcat "$SHARE/doc/marevast2/changelog.gz" >"$SCRATCH/changelog"
version="$("$BIN/marevast2" --version | awk '{print $3}')"
[ "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Version)" = "$version" ] || fail "the changelog is not of version $version"

step "the programs answer from an unrelated working directory, with no display"
mkdir "$SCRATCH/elsewhere"
cd "$SCRATCH/elsewhere"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$BIN/marevast2" --help | grep -q -- '--screenshots' || fail "marevast2 --help"
"$BIN/marevast-sim" --help | grep -q -- '--scenario' || fail "marevast-sim --help"
"$BIN/marevast-scenario" --help | grep -q '^Usage: marevast-scenario' || fail "marevast-scenario --help"
"$BIN/marevast-sim" --years 1 --seed 1 --check --quiet >"$SCRATCH/sim.out" || fail "the installed simulator cannot play: $(cat "$SCRATCH/sim.out")"
"$BIN/marevast-scenario" check "$SHARE/marevast2/Marevast 2.DAT" >/dev/null || fail "the installed scenario has faults"
[ -z "$(ls -A "$SCRATCH/elsewhere")" ] || fail "the programs wrote into the working directory: $(ls -A)"

step "an install whose scenario is gone names that file"
cp -a "$PREFIX" "$SCRATCH/broken"
rm "$SCRATCH/broken/share/marevast2/Marevast 2.DAT"
if "$SCRATCH/broken/$2/marevast-sim" --years 1 --quiet >"$SCRATCH/broken.err" 2>&1; then
  fail "the simulator played with no scenario installed"
fi
grep -qF "$SCRATCH/broken/share/marevast2/Marevast 2.DAT" "$SCRATCH/broken.err" \
  || fail "the message does not name the missing file: $(cat "$SCRATCH/broken.err")"
step "all checks passed"

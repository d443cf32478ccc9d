#!/usr/bin/env bash
# Builds the Debian package marevast2_<version>_<arch>.deb in its own build directory (build-deb/,
# or MAREVAST_PACKAGE_BUILD_DIR) and prints its path on the last line.
#
# The build is a release build for /usr with exactly Debian's compiler and hardening flags
# (dpkg-buildflags), the programs in /usr/games as a games package keeps them. Only what the
# package holds is built (the programs, the scenario, sounds, manual and manual pages), not the
# tests. CPack strips the programs and computes the dependencies with dpkg-shlibdeps.
# MAREVAST_WERROR=ON makes the compiler's warnings errors (scripts/test.sh sets it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
cd "$MAREVAST_ROOT"
JOBS="$(jobs_count)"
BUILD="$(realpath -m "${MAREVAST_PACKAGE_BUILD_DIR:-build-deb}")"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$BUILD" \
  -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DMAREVAST_WERROR="${MAREVAST_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target \
  marevast2 marevast-sim marevast-scenario marevast-turn scenario_data game_sounds game_help manual_pages package_changelog
rm -f "$BUILD"/marevast2_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
ls "$BUILD"/marevast2_*.deb

# Shared by run.sh and test.sh: the Debian packages the build needs, installed when missing.
# Extend MAREVAST_PACKAGES when the build needs more.

MAREVAST_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MAREVAST_PACKAGES=(
  build-essential
  cmake
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  # Turn files of games by mail: Argon2id keys and Ed25519 signatures.
  libsodium-dev
  # The game's windows: Qt 6 Widgets, Multimedia for the sounds, the book-like fonts the game
  # asks for (P052, TeX Gyre Pagella).
  qt6-base-dev
  qt6-multimedia-dev
  qt6-tools-dev
  libgl-dev
  fonts-urw-base35
  fonts-texgyre
  # The window tests: the program on a virtual X display, found and driven from outside, and a
  # window manager on that display for the tests of stacking and frames.
  xvfb
  xauth
  x11-utils
  xdotool
  openbox
  clang
  libclang-rt-14-dev
  # The format check (scripts/check-format.sh): Debian 12's clang-format, version 14.
  clang-format
  lld
  # The Debian package (scripts/package.sh, package-test.sh): its manual pages, dependencies and
  # checks, and the validators of the desktop files.
  help2man
  dpkg-dev
  file
  lintian
  man-db
  desktop-file-utils
  appstream
  shared-mime-info
  librsvg2-bin
)

# Installs those of MAREVAST_PACKAGES that are not installed (apt-get, with sudo when not root).
# A machine that has them all installs nothing and needs no network.
ensure_packages() {
  local missing=() p
  for p in "${MAREVAST_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The built executable of that name under a build directory, or nothing. The copies the install
# test puts under packaging/ are not the build's own.
find_executable() {
  find "$1" -path "$1/packaging" -prune -o -type f -name "$2" -perm -u+x -print 2>/dev/null | head -n 1
}

# The build's parallel jobs: MAREVAST_JOBS, else one per processor.
jobs_count() {
  if [ -n "${MAREVAST_JOBS:-}" ]; then echo "$MAREVAST_JOBS"; else nproc 2>/dev/null || echo 2; fi
}

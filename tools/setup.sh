#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only
# installs what is missing. Works on a bare Debian 12 as root or through sudo;
# a user with neither is told which command to run as root.
#   bash tools/setup.sh          # what builds, tests and runs the game
#   bash tools/setup.sh --fuzz   # and clang with libFuzzer (tools/fuzz.sh)
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build git pkg-config ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev
  libfreetype-dev libfontconfig-dev fontconfig fonts-dejavu-core
  # Labels: shaping and bidi; DejaVu draws Latin, Cyrillic and Arabic, these
  # two the Devanagari and the Chinese, Japanese and Korean (about 5 MB).
  libharfbuzz-dev libfribidi-dev fonts-lohit-deva fonts-wqy-microhei
  libpugixml-dev libsimdjson-dev nettle-dev
  libsdl2-dev libsdl2-mixer-dev
  libmpg123-dev libvorbis-dev libopusfile-dev libsndfile1-dev
  openjdk-17-jdk-headless
  xvfb xauth
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    # Installing Debian packages needs root; say what to run instead of
    # failing on a missing sudo.
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: installing them needs root, and there is no sudo here. As root, run:" >&2
    echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "setup: (for example: su -c 'bash tools/setup.sh ${1:-}'), then run this command again." >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

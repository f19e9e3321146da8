#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when missing,
# and builds the project in Release into build/.
#   --quiet-build   tell the steps, keep the compiler's output in build/build.log
# TENSARIO_WERROR=ON in the environment makes compiler warnings errors (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
quiet=false
[ "${1:-}" = "--quiet-build" ] && quiet=true
say() { echo "tensario: $*" >&2; }

packages=(
  build-essential cmake
  qt6-base-dev libgl-dev libfontconfig-dev
  qt6-webengine-dev libqt6webenginecore6-bin
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  festival festvox-us-slt-hts flite sox lame
  desktop-file-utils appstream dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  say "installing Debian packages: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ -f build/CMakeCache.txt ] || say "configuring the build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTENSARIO_WERROR="${TENSARIO_WERROR:-OFF}" >/dev/null
if $quiet; then
  say "building (the first build takes a few minutes; output in build/build.log)"
  if ! cmake --build build -j"$(nproc)" >build/build.log 2>&1; then
    tail -n 40 build/build.log >&2
    say "the build failed; the whole output is in build/build.log"
    exit 1
  fi
else
  cmake --build build -j"$(nproc)"
fi

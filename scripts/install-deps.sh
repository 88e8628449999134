#!/usr/bin/env bash
# Installs the Debian packages the game's build needs, only those missing; with --tests also what
# the test suite, the benchmarks and the development tools need (the JDK is only for the Java
# bridge's tests, the validators only for the install's test, the window manager only for the
# window's test).
# Safe to run again: with everything present it changes nothing and asks no mirror.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-ipaexfont-gothic fonts-ipaexfont-mincho fonts-dejavu-core
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libfreetype-dev libpng-dev
  librsvg2-bin sox libsox-fmt-mp3 libjpeg-turbo-progs python3
)
if [ "${1:-}" = --tests ]; then
  packages+=(
    clang libclang-rt-dev clang-format
    libsdl2-image-dev libgtest-dev libgmock-dev libbenchmark-dev
    openjdk-17-jdk-headless
    desktop-file-utils appstream
    xvfb xdotool openbox wmctrl x11-utils
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

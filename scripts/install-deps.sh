#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only those missing.
# Safe to run again: with everything present it changes nothing and asks no mirror.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-ipaexfont-gothic fonts-ipaexfont-mincho
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libfreetype-dev
  librsvg2-bin sox libsox-fmt-mp3 libjpeg-turbo-progs python3
  openjdk-17-jdk-headless
  libpng-dev
  fonts-dejavu-core
  xvfb xdotool
)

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

#!/usr/bin/env bash
# Installs what the browser build needs, only what is missing: Debian's emscripten, the tools that
# unpack and prepare Debian's sources, what makes the page small (optipng, fontTools, brotli), and
# headless Chromium with Node.js for the page's test.
# Debian's sources come from the machine's own Debian mirror: when apt knows no sources yet, a
# deb-src entry for the same mirror and suites is added beside the existing one.
set -euo pipefail

packages=(emscripten dpkg-dev tcl optipng python3-fonttools brotli chromium nodejs npm)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# node and npm may come from elsewhere than Debian's packages; any working pair will do.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"

updated=""
if [ -z "$(apt-cache showsrc libsdl2 2>/dev/null | head -1)" ]; then
  list=/etc/apt/sources.list.d/debian.sources
  if [ ! -f "$list" ]; then
    echo "install-web-deps: no $list to take the Debian mirror from; add a deb-src entry" >&2
    exit 1
  fi
  sed 's/^Types: deb$/Types: deb-src/' "$list" |
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/tenkoro-deb-src.sources >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
  updated=1
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
[ -n "$updated" ] || "${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# The game in the browser: installs what is missing (emscripten and what builds the libraries
# from Debian's sources), builds the libraries once into a cache outside the build folder, builds
# the game and its assets into build/web/ (with its manifest, its service worker and a gzip and
# a brotli copy of each file for any static server), and with --serve serves that folder on
# 127.0.0.1, compressed.
#
#   bash scripts/web.sh                 build into build/web/
#   bash scripts/web.sh --serve [PORT]  build, then serve on http://127.0.0.1:PORT/ (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${TENKORO_WEB_JOBS:-$(nproc)}"
# emscripten's own scripts need Debian's node modules, which a node from elsewhere does not see.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

serve=""
port=8080
if [ "${1:-}" = "--serve" ]; then
  serve=1
  port="${2:-8080}"
elif [ $# -gt 0 ]; then
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi

bash scripts/install-deps.sh
bash scripts/install-web-deps.sh

# The pictures, sounds and fonts are the desktop's, built by the native tools (the suite's test
# of the page has them built already and sets TENKORO_WEB_SKIP_ASSETS).
if [ -z "${TENKORO_WEB_SKIP_ASSETS:-}" ]; then
  cmake --preset play >/dev/null
  cmake --build --preset play -j "$jobs" --target assets >/dev/null
fi

deps="$(bash scripts/web-deps.sh | tail -1)"
cache="${TENKORO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tenkoro-web}"

# The page's own copy of the assets, its pictures made smaller (the same pixels), and the labels'
# font cut down to the characters the game shows (fontTools is Debian's, in Debian's python).
python3 tools/web/stage_assets.py --assets build/assets --out build/web-assets \
  --cache "$cache/pictures" --leave-out Images/app_icon --jobs "$jobs"
mkdir -p build/web-font
/usr/bin/python3 tools/web/subset_font.py --root "$root" --out build/web-font/ipaexg.ttf \
  --font /usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf

emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTENKORO_WEB_DEPS="$deps" -DTENKORO_BUILD_TESTS=OFF -DTENKORO_BUILD_BENCH=OFF \
  -DTENKORO_BUILD_ASSETS=OFF -DTENKORO_ASSETS_DIR="$root/build/web-assets" \
  -DTENKORO_WEB_GOTHIC="$root/build/web-font/ipaexg.ttf" >/dev/null 2>&1
cmake --build build/web-build -j "$jobs" --target tenkoro
rm -rf build/web
mkdir -p build/web
# Every data file the link packs goes with the page (the service worker keeps all that is here).
cp build/web-build/app/index.{html,js,wasm} build/web-build/app/index-x2.js \
  build/web-build/app/*.data build/web/
python3 tools/web/finish_page.py --page build/web --icons build/assets/Images/app_icon \
  --worker app/web/service-worker.js --root "$root" --cache "$cache/compressed"
# What a browser downloads, each file as brotli where that is smaller: a first visit takes every
# file but the large pictures, which a screen with the pixels fetches later in the background.
sent() {
  for f in $(find build/web -type f ! -name '*.gz' ! -name '*.br' "$@"); do
    if [ -f "$f.br" ]; then du -b "$f.br"; else du -b "$f"; fi
  done | awk '{s += $1} END {print s + 0}'
}
all="$(find build/web -type f ! -name '*.gz' ! -name '*.br' -exec du -cb {} + | tail -1 | cut -f1)"
echo "web: the page is in build/web/ ($((all / 1024)) KiB); with brotli a first visit downloads" \
  "$(($(sent ! -name 'index-x2.*') / 1024)) KiB, the large pictures" \
  "$(($(sent -name 'index-x2.*') / 1024)) KiB more in the background"

if [ -n "$serve" ]; then
  exec python3 scripts/web_serve.py build/web --port "$port"
fi

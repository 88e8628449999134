#!/usr/bin/env bash
# The game in the browser: installs what is missing (emscripten and what builds the libraries
# from Debian's sources), builds the libraries once into a cache outside the build folder, builds
# the game and its assets into build/web/, and with --serve serves that folder on 127.0.0.1.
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
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$jobs" --target assets >/dev/null
fi

deps="$(bash scripts/web-deps.sh | tail -1)"

emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTENKORO_WEB_DEPS="$deps" -DTENKORO_BUILD_TESTS=OFF -DTENKORO_BUILD_BENCH=OFF \
  -DTENKORO_BUILD_ASSETS=OFF -DTENKORO_ASSETS_DIR="$root/build/assets" >/dev/null 2>&1
cmake --build build/web-build -j "$jobs" --target tenkoro
mkdir -p build/web
for f in index.html index.js index.wasm index.data index-x2.js index-x2.data; do
  cp "build/web-build/app/$f" "build/web/$f"
done
echo "web: the page is in build/web/ ($(du -ch build/web/index.* | tail -1 | cut -f1) in all)"

if [ -n "$serve" ]; then
  echo "web: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
fi

#!/usr/bin/env bash
# The page's test: builds the page (scripts/web.sh), installs playwright-core from the npm
# registry into a cache outside the clone, and drives the page in Debian's headless Chromium.
# Skips (exit 77) where emscripten is not installed.
#
#   bash tests/web/run.sh NATIVE_EXE OUT_DIR
set -euo pipefail
native="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

if ! command -v emcc >/dev/null; then
  echo "SKIP: emscripten is not installed, so the page is not built or tested" \
    "(bash scripts/install-web-deps.sh installs it)"
  exit 77
fi

# The assets were built with the suite; the page takes them as they are.
TENKORO_WEB_SKIP_ASSETS=1 bash "$root/scripts/web.sh"

cache="${TENKORO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tenkoro-web}"
npm_dir="$cache/npm-$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-16)"
if [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  rm -rf "$npm_dir"
  mkdir -p "$npm_dir"
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi

rm -rf "$out"
TENKORO_WEB_NPM="$npm_dir" node "$here/page_test.mjs" "$root/build/web" "$native" "$out"

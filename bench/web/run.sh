#!/usr/bin/env bash
# The page's benchmark: builds the page and the desktop build, then measures both (see
# page_bench.mjs). Run from anywhere: bash bench/web/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
bash scripts/web.sh >/dev/null
cmake --build --preset default --target tenkoro >/dev/null
cache="${TENKORO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tenkoro-web}"
npm_dir="$cache/npm-$(cat tests/web/package.json tests/web/package-lock.json | sha256sum | cut -c1-16)"
if [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  mkdir -p "$npm_dir"
  cp tests/web/package.json tests/web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
TENKORO_WEB_NPM="$npm_dir" node bench/web/page_bench.mjs build/web build/default/app/tenkoro \
  build/assets

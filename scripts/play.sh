#!/usr/bin/env bash
# Installs what is missing, builds the game and opens its window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target tenkoro assets
exec build/default/app/tenkoro "$@"

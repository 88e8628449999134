#!/usr/bin/env bash
# Installs what the game's build needs, builds the game alone (no tests) and opens its window.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset play >/dev/null
cmake --build --preset play -j "$(nproc)" --target tenkoro assets
exec build/play/app/tenkoro "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it in a desktop window.
# Extra arguments go to the game (see desktop/README section of README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target zorvel
exec build/dev/desktop/zorvel "$@"

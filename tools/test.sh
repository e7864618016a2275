#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the sanitizer build.
#   tools/test.sh          both configurations, developer presets
#   tools/test.sh --ci     the same with warnings as errors (what CI runs)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh

normal=dev
sanitized=asan
if [ "${1:-}" = "--ci" ]; then
    normal=ci
    sanitized=ci-asan
fi

for preset in "$normal" "$sanitized"; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

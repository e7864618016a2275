#!/usr/bin/env bash
# Builds the libFuzzer targets with ASan+UBSan and runs each over a copy of its
# seed corpus for a bounded time. Any finding fails the run.
#   tools/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZV_SANITIZE=ON -DZV_BUILD_FUZZERS=ON -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCHMARKS=OFF >/dev/null
targets=(partidas desencriptar respuesta despacho)
cmake --build "$build" --target zorvel_fuzz_Partidas zorvel_fuzz_Desencriptar zorvel_fuzz_Respuesta \
    zorvel_fuzz_Despacho
for t in "${targets[@]}"; do
    exe="$build/zorvel_fuzz_${t^}"
    work="$build/corpus-$t"
    rm -rf "$work" && mkdir -p "$work"
    cp tests/fuzz/corpus/"$t"/* "$work"/
    echo "== fuzz $t for ${seconds}s"
    "$exe" "$work" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/crash-$t-" 2>&1 | tail -n 12
    echo "fuzz $t: no finding"
done

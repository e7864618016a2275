#!/usr/bin/env bash
# Installs what is missing, starts the local game server (making its
# certificate authority and database on first use), builds the game pointed
# at it and runs it in a desktop window; the server stops when the window
# closes. Extra arguments go to the game (README.md, "Running the game").
#   tools/play.sh                                   the first window, with the server
#   XDG_DATA_HOME=$PWD/build/player2 tools/play.sh  a second player with a data folder of its own
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
state="$PWD/build/server" # certificates, database and log of the local server
port="${ZV_PORT:-8443}"
ca=$(server/crear-ca.sh "$state/tls")
# A build of its own, so the developer build keeps its default addresses.
cmake --preset dev -B build/play -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCHMARKS=OFF \
    -DZV_SERVER="https://localhost:$port/peticion.php" \
    -DZV_SERVER_QUENBRIX="https://localhost:$port/aviso_tuvalos.php" -DZV_CA_BUNDLE="$ca" >/dev/null
cmake --build build/play --target zorvel zorvel_server

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
if ! listening; then
    build/play/zorvel_server --cert "$state/tls/server.crt" --key "$state/tls/server.key" \
        --db "$state/zorvel.db" --panels server/paneles --port "$port" >>"$state/server.log" 2>&1 &
    server=$!
    trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do listening && break; sleep 0.1; done
    listening || { echo "play.sh: the server did not start; see $state/server.log"; exit 1; }
fi
build/play/desktop/zorvel "$@"

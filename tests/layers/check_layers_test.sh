#!/usr/bin/env bash
# The layer checker against small trees: each case is one file with one
# include, and whether the checker must accept it.
set -euo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expected  file                              include line
cases=$(cat <<'CASES'
ok    core/A.cpp                        #include "core/B.h"
ok    core/A.cpp                        #include "eng/base/Log.h"
ok    core/A.cpp                        #include <rapidjson/document.h>
fail  core/A.cpp                        #include "screens/base/Alertas.h"
fail  core/A.h                          #include "app/AppDelegate.h"
fail  core/A.cpp                        #include "tests/flows/PruebaComun.h"
fail  core/A.cpp                        #include "desktop/HostLoop.h"
fail  core/A.cpp                        #include <SDL.h>
fail  core/A.cpp                          #  include "app/RegistroPantallas.h"
ok    screens/base/A.cpp                #include "core/TablaPantallas.h"
fail  screens/base/A.cpp                #include "screens/PantallaLogin.h"
fail  screens/base/A.cpp                #include "board/Casilla.h"
ok    screens/A.cpp                     #include "screens/base/Alertas.h"
ok    screens/A.cpp                     #include "board/Casilla.h"
fail  screens/A.cpp                     #include "live/PartidaLive.h"
fail  screens/A.cpp                     #include "app/RegistroPantallas.h"
ok    board/A.cpp                       #include "screens/base/Piezas.h"
fail  board/A.cpp                       #include "screens/PantallaPartida.h"
fail  board/A.cpp                       #include "live/PartidaLive.h"
ok    live/A.cpp                        #include "board/Casilla.h"
fail  live/A.cpp                        #include "screens/PantallaPrincipal.h"
fail  live/A.h                          #include "app/RegistroPantallas.h"
ok    app/A.cpp                         #include "live/PartidaLive.h"
ok    app/A.cpp                         #include "screens/PantallaLogin.h"
fail  app/A.cpp                         #include "tests/flows/PruebaComun.h"
ok    engine/src/render/A.cpp           #include <SDL.h>
ok    engine/src/ui/A.cpp               #include "Utf8.h"
fail  engine/src/ui/A.cpp               #include "core/Utilidades.h"
fail  engine/include/eng/net/A.h        #include <curl/curl.h>
fail  engine/testing/src/A.cpp          #include <pugixml.hpp>
fail  engine/testing/src/A.cpp          #include "app/TablaPantallas.h"
ok    engine/tests/render/A.cpp         #include <SDL.h>
ok    desktop/A.cpp                     #include "app/AppDelegate.h"
ok    desktop/A.cpp                     #include <SDL.h>
ok    tests/flows/A.cpp                 #include "app/RegistroPantallas.h"
ok    server/A.cpp                      #include "core/Usuario.h"
fail  server/A.cpp                      #include "app/AppDelegate.h"
ok    core/A.cpp                        // #include "app/AppDelegate.h" once lived here
CASES
)

failures=0
n=0
while IFS= read -r row; do
    [ -n "$row" ] || continue
    expected=$(awk '{print $1}' <<<"$row")
    file=$(awk '{print $2}' <<<"$row")
    text=$(sed -E 's/^[a-z]+[[:space:]]+[^[:space:]]+[[:space:]]{2,}//' <<<"$row")
    n=$((n + 1))
    tree="$work/$n"
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n' "$text" >"$tree/$file"
    if "$checker" "$tree" >/dev/null 2>"$tree.err"; then got=ok; else got=fail; fi
    if [ "$got" != "$expected" ]; then
        echo "case $n: $file with '$text': expected $expected, got $got" >&2
        cat "$tree.err" >&2
        failures=$((failures + 1))
    fi
done <<<"$cases"

# A failure names the file, the line and the include.
mkdir -p "$work/named/board"
printf '#pragma once\n\n#include "live/PartidaLive.h"\n' >"$work/named/board/Pieza.h"
if "$checker" "$work/named" >/dev/null 2>"$work/named.err"; then
    echo "a board header including live/ passed" >&2
    failures=$((failures + 1))
elif ! grep -q '^board/Pieza.h:3: includes live/PartidaLive.h;' "$work/named.err"; then
    echo "the failure does not name the file, line and include:" >&2
    cat "$work/named.err" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "layer checker: all cases as expected"

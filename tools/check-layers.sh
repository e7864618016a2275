#!/usr/bin/env bash
# Fails when a C++ file includes a header of a layer it may not see.
#   tools/check-layers.sh [root]     (root defaults to the repository)
#
# The game's layers, top to bottom (see ARCHITECTURE.md):
#   app/                       launch and the registration of every screen
#   live/  screens/  board/    the screens; live/ and screens/ may use board/
#   screens/base/              the dialog frame
#   core/                      records, services, the screen table
#   engine/                    our engine layer (eng/...)
# A layer includes its own headers and those of the layers below it. The
# engine includes nothing of the game, and of the engine only engine/src/ sees
# the platform libraries (SDL, curl, Chipmunk, pugixml). Nothing outside app/,
# desktop/ and the tests (server/tests/ among them) includes a header of app/;
# desktop/ and the tests may include anything.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# What each game layer may include besides eng/ and itself.
declare -A below=(
    [core]=""
    [screens/base]="core"
    [board]="screens/base core"
    [screens]="board screens/base core"
    [live]="board screens/base core"
    [app]="live screens board screens/base core"
)
platform='^(SDL|curl/|chipmunk|pugixml)'

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# Sets `layer` to the layer of a file or an included path ("" when none of ours).
layer_of() {
    case $1 in
    screens/base/*) layer=screens/base ;;
    server/tests/*) layer=tests ;;
    app/* | core/* | screens/* | board/* | live/* | desktop/* | tests/* | eng/*) layer=${1%%/*} ;;
    engine/tests/* | engine/bench/*) layer=engine-tests ;;
    engine/*) layer=engine ;;
    *) layer="" ;;
    esac
}

checked=0
last=""
include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"]'
while IFS= read -r hit; do
    [[ $hit =~ $include_re ]] || continue
    file=${BASH_REMATCH[1]#./}
    line=${BASH_REMATCH[2]}
    path=${BASH_REMATCH[3]}
    if [ "$file" != "$last" ]; then
        checked=$((checked + 1))
        last=$file
    fi
    layer_of "$file"
    own=$layer
    layer_of "$path"
    target=$layer
    where="$file:$line: includes $path;"

    case $own in
    desktop | tests | engine-tests) ;;
    engine)
        if [ -n "$target" ] && [ "$target" != eng ]; then
            fail "$where the engine includes nothing of the game"
        elif [[ $path =~ $platform ]] && [[ $file != engine/src/* ]]; then
            fail "$where only engine/src/ uses the platform libraries"
        fi
        ;;
    "")
        if [ "$target" = app ]; then
            fail "$where only app/, desktop/ and the tests include app/"
        fi
        ;;
    *)
        if [[ $path =~ $platform ]]; then
            fail "$where only engine/src/ uses the platform libraries"
        elif [ -n "$target" ] && [ "$target" != eng ] && [ "$target" != "$own" ]; then
            case " ${below[$own]} " in
            *" $target "*) ;;
            *)
                allowed=""
                for l in ${below[$own]}; do allowed+="$l/ "; done
                fail "$where $own/ sees only ${allowed:-the engine }below it"
                ;;
            esac
        fi
        ;;
    esac
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --exclude-dir='.git' --exclude-dir='build*' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . || true)

if [ "$failures" -ne 0 ]; then
    echo "layers: $failures include(s) break the layer rules" >&2
    exit 1
fi
echo "layers: $checked files ok"

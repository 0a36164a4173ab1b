#!/usr/bin/env bash
# Installs the build into an empty folder and runs the game and the level tool from there. Each must read
# the installed assets, not the source tree's: a settings file broken in the installation stops both.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
assets="$prefix/share/hueslide/assets"

"$prefix/bin/hueslide" --headless --frames 300 --data-dir "$prefix/data"
test -s "$prefix/data/prefs.sqlite" || { echo "the installed game kept no progress"; exit 1; }
boards=("$assets"/Levels/*.json)
"$prefix/bin/hueslide-levels" solve "${boards[0]}" >/dev/null

echo '{' >"$assets/GameSettings.json"
for program in "hueslide --headless --frames 10 --data-dir $prefix/data" "hueslide-levels check"; do
    status=0
    output="$("$prefix/bin/"$program 2>&1)" || status=$?
    if [ "$status" -ne 1 ] || ! grep -qF "$assets/GameSettings.json" <<<"$output"; then
        echo "${program%% *} did not read the installed settings (exit code $status):"
        echo "$output" | tail -5
        exit 1
    fi
done
echo "the installed game and level tool run from $prefix"

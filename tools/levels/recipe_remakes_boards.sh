#!/bin/sh
# Runs the whole recipe again into a copy of the boards and fails unless it remakes every committed board,
# byte for byte. Slow (minutes, on every core): run it after changing the recipe or the generator.
#
#     tools/levels/recipe_remakes_boards.sh [build/release/hueslide-levels]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${1:-$root/build/release/hueslide-levels}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/assets/Levels/*.json "$copy"/
"$tool" generate "$root/tools/levels/recipes/levels.json" "$copy"
if diff -rq "$root/assets/Levels" "$copy"; then
    echo "The recipe remakes every committed board."
else
    echo "The recipe does not remake the committed boards (above)." >&2
    exit 1
fi

#!/bin/sh
# The recipes that package one program refuse two, rather than package the
# first alone, and make nothing.
#   tests/recipes_of_one.sh SOURCE_DIR
out=$(mktemp -d) && trap 'rm -rf "$out"' EXIT
for recipe in freedos/build page/build; do
    said=$("$1/pkg/$recipe" "$out" 0.0 - a=1 b=2 2>&1) && { echo "pkg/$recipe takes two programs"; exit 1; }
    case $said in
    *"pkg/$recipe: one "*) ;;
    *) echo "pkg/$recipe: $said"; exit 1 ;;
    esac
done
[ -z "$(ls -A "$out")" ] || { echo "a refusing recipe made $(ls -A "$out")"; exit 1; }
echo PASSED

#!/bin/sh
# A test run on a copy of the sources with a fault planted in it: each FILE
# of the copy edited by its sed SCRIPT, which must change it. TEST, a
# script of the copy, is given the copy's path first.
#   tests/planted_tree.sh SOURCE_DIR FILE SCRIPT [FILE SCRIPT]... -- TEST ARGS...
set -eu
src=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
"$src/tests/copy_sources.sh" "$src" "$tree"
while [ "$1" != -- ]; do
    sed -e "$2" "$tree/$1" > "$work/planted"
    if cmp -s "$work/planted" "$tree/$1"; then
        echo "FAILED: the planted fault changes nothing in $1" >&2
        exit 1
    fi
    cat "$work/planted" > "$tree/$1"
    shift 2
done
test=$2
shift 2
status=0
"$tree/$test" "$tree" "$@" || status=$?
exit "$status"

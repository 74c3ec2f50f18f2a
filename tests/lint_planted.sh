#!/bin/sh
# The lint run on a copy of the sources with a fault planted in it for each
# analyser of scripts and programs (shellcheck's, the pipe rule's and
# pyflakes'), and the builds' C++ sources: it must fail, naming each.
#   tests/lint_planted.sh SOURCE_DIR BUILD_DIR...
set -eu
src=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -C "$src" --exclude='./build*' --exclude=./.git --exclude=node_modules -cf - . | tar -C "$work" -xf -
# shellcheck disable=SC2016 # the planted script's own $1
printf '#!/bin/sh\necho $1\n' > "$work/tests/planted-shellcheck"
printf '#!/bin/sh\nprintf x %s grep -q x && exit 1\n' '|' > "$work/tests/planted-pipe"
printf 'import os\n' > "$work/tests/planted_pyflakes.py"
status=0
"$src/tests/lint" "$work" "$@" || status=$?
exit "$status"

#!/bin/sh
# The lint run on a copy of the sources with a fault planted in it for each
# analyser: a script for shellcheck, a guard for the pipe rule, a program
# for pyflakes, and a C++ source of the copy that a build of its own
# compiles, for clang-tidy and cppcheck. It must fail, naming each.
#   tests/lint_planted.sh SOURCE_DIR BUILD_DIR...
set -eu
src=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree" "$work/planted-build"
tar -C "$src" --exclude='./build*' --exclude=./.git --exclude=node_modules -cf - . | tar -C "$work/tree" -xf -
# shellcheck disable=SC2016 # the planted script's own $1
printf '#!/bin/sh\necho $1\n' > "$work/tree/tests/planted-shellcheck"
printf '#!/bin/sh\nprintf x %s grep -q x && exit 1\n' '|' > "$work/tree/tests/planted-pipe"
printf 'import os\n' > "$work/tree/tests/planted_pyflakes.py"
printf 'int planted()\n{\n    int x;\n    return x;\n}\n' > "$work/tree/src/planted.cc"
python3 "$src/tests/planted_database.py" "$1" "$work/tree" "$work/tree/src/planted.cc" "$work/planted-build"
status=0
"$src/tests/lint" "$work/tree" "$@" "$work/planted-build" || status=$?
exit "$status"

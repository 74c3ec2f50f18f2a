#!/bin/sh
# The lint run on a copy of the sources with one fault planted in it, for
# the analyser ANALYSER alone: a C++ source that a build of its own
# compiles, which the other C++ analyser is told to pass over (cppcheck,
# clang-tidy), a script (shellcheck), a guard that reads a pipe (pipe), a
# Python program (pyflakes) or a shell program in a CMake file
# (cmake-shell). It must fail, by that analyser alone; and where the
# planted build compiles no source (no-sources), for having read none.
#   tests/lint_planted.sh SOURCE_DIR BUILD_DIR ANALYSER
set -eu
src=$1 build=$2 analyser=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$work/planted-build"
"$src/tests/copy_sources.sh" "$src" "$tree"
# A variable returned unset; the source is clean when no analyser is named.
fault() {
    printf 'int planted()\n{\n%b    int x%s\n%b    return x%s\n}\n' "$1" "$2" "$3" "$4"
}
case $analyser in
cppcheck) fault '' '; // NOLINT' '' '; // NOLINT' ;;
clang-tidy) fault '    // cppcheck-suppress unassignedVariable\n' ';' '    // cppcheck-suppress uninitvar\n' ';' ;;
*) fault '' ' = 0;' '' ';' ;;
esac > "$tree/src/planted.cc"
python3 "$src/tests/planted_database.py" "$build" "$tree" "$tree/src/planted.cc" "$work/planted-build"
# shellcheck disable=SC2016 # the planted script's own $1
case $analyser in
cppcheck | clang-tidy) ;;
shellcheck) printf '#!/bin/sh\necho $1\n' > "$tree/tests/planted-shellcheck" ;;
pipe) printf '#!/bin/sh\nprintf x %s grep -q x && exit 1\n' '|' > "$tree/tests/planted-pipe" ;;
pyflakes) printf 'import os\n' > "$tree/tests/planted_pyflakes.py" ;;
cmake-shell) printf 'add_test(NAME planted COMMAND sh -c "echo a")\n' > "$tree/tests/planted.cmake" ;;
# (And a build whose database names no source of the tree: nothing read.)
no-sources) echo '[]' > "$work/planted-build/compile_commands.json" ;;
*) echo "FAILED: no fault is planted for $analyser" >&2; exit 1 ;;
esac
"$src/tests/lint" "$tree" "$work/planted-build"

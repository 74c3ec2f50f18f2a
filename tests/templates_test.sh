#!/usr/bin/env bash
# Every template that a build fills (a file NAME.in below doc/ or src/) is
# filled again when it alone changes, so that no build ships what an older
# one said: each is changed in a copy of the sources, built first, and
# that build must make NAME again. The Windows templates are the Windows
# build's (of the triplet WINDOWS, a Windows row's); the others are the
# host's. The copy and the builds are in a folder whose path holds an
# apostrophe, which the Windows build's resource compiler takes.
#   tests/templates_test.sh SOURCE_DIR WINDOWS
set -euo pipefail
src=$1 windows=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
[ -n "$windows" ] || fail "no Windows triplet given, whose build fills the Windows templates"
if ! command -v "$windows-g++-posix" > /dev/null; then
    [ "${CI:-}" = true ] && fail "missing in CI: $windows-g++-posix"
    echo "SKIPPED: the Windows templates need $windows-g++-posix"
    exit 77
fi

builds="$work/o'neil"
tree=$builds/tree
"$src/tests/copy_sources.sh" "$src" "$tree"
cmake -S "$tree" -B "$builds/host" -DBALVINOR_OTHER_PROGRAMS=OFF -DBALVINOR_TESTS=OFF > "$work/log" 2>&1 ||
    { cat "$work/log"; fail "the host build does not configure"; }
cmake -S "$tree" -B "$builds/windows" -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/toolchains/$windows.cmake" \
    -DBALVINOR_TESTS=OFF > "$work/log" 2>&1 || { cat "$work/log"; fail "the Windows build does not configure"; }
mapfile -t templates < <(cd "$tree" && find doc src -name '*.in' | sort)
[ ${#templates[@]} -gt 0 ] || fail "no template found"
for build in host windows; do
    cmake --build "$builds/$build" -j "$(nproc)" > "$work/log" 2>&1 || { cat "$work/log"; fail "the $build build fails"; }
done
for template in "${templates[@]}"; do
    case $template in
    src/windows/*) build=windows ;;
    *) build=host ;;
    esac
    filled=$(basename "$template" .in)
    touch "$tree/$template"
    again=$(cmake --build "$builds/$build" -j "$(nproc)" 2>&1) || { echo "$again"; fail "the $build build fails"; }
    grep -q "Generating $filled\$" <<<"$again" || fail "a change to $template alone does not make $filled again"
done
echo "PASSED: ${templates[*]}"

#!/usr/bin/env bash
# A build folder configured before the other systems' tools were there takes
# them up once they are: CMake is kept from finding any program first, then
# configures the same folder again as it is. An option set on the command
# line stays as set.
#   tests/configure_test.sh SOURCE_DIR WHAT...
# (WHAT: each cross-built program, as the configure names it.)
set -euo pipefail
src=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# Outside CI a program that cannot be built is left out rather than an error.
configure_in() {
    local build=$1
    shift
    env -u CI cmake -S "$src" -B "$work/$build" -DBALVINOR_TESTS=OFF "$@" > "$work/log" 2>&1 ||
        { cat "$work/log"; fail "cmake $*"; }
}
configure() { configure_in build "$@"; }
left_out() { grep " left out: " "$work/log" || true; }

# What this machine leaves out, configured afresh.
configure_in reference
leaves_out=$(left_out)

# Nothing on the usual paths, but what the host build itself needs.
configure "-DCMAKE_IGNORE_PATH=/usr/local/bin;/usr/bin;/bin;/usr/local/sbin;/usr/sbin;/sbin" \
    -DCMAKE_CXX_COMPILER="$(command -v c++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)" \
    -DCMAKE_AR="$(command -v ar)" -DCMAKE_RANLIB="$(command -v ranlib)"
[ $# -gt 0 ] || fail "no cross-built program named"
for program in "$@"; do
    grep -q "^-- $program left out: there is no " "$work/log" ||
        { cat "$work/log"; fail "no word of $program left out for want of its compiler"; }
done

configure -UCMAKE_IGNORE_PATH
[ "$(left_out)" = "$leaves_out" ] || { cat "$work/log"; fail "a program is still left out once its tools are there"; }

configure -DBALVINOR_WINDOWS=OFF
grep -q "the 64-bit Windows program left out: BALVINOR_WINDOWS is set OFF" "$work/log" ||
    { cat "$work/log"; fail "no word that BALVINOR_WINDOWS=OFF left the program out"; }
configure
left_out | grep -q "BALVINOR_WINDOWS is set OFF" || { cat "$work/log"; fail "BALVINOR_WINDOWS=OFF did not stay as set"; }
echo "PASSED"

#!/usr/bin/env bash
# The releases are written three times, each apart from the others: in the
# program's version table, in the tests' table and in the man page. All
# three name the same sizes with the same labels, so that a release added
# to one and not the others fails here, whichever it was.
#   tests/releases_test.sh SOURCE_DIR
set -euo pipefail
src=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
# Each list as lines of SIZE LABEL (a label without its leading blank).
table() { sed -n 's/^ *{\([0-9]*\), " \(.*\)"},$/\1 \2/p' "$1"; }
program=$(sed -n '/^constexpr version versions\[\] = {$/,/^};$/p' "$src/src/identify.cc" | table /dev/stdin)
tests=$(table "$src/tests/releases.h")
manual=$(sed -n 's/^\.It \([0-9][0-9]*\) Ta \(.*\)$/\1 \2/p' "$src/doc/balvinor.1.in")
[ -n "$program" ] || fail "no release read from the program's table"
[ "$tests" = "$program" ] || fail "tests/releases.h differs from the program's table: $(diff <(echo "$program") <(echo "$tests") || true)"
[ "$manual" = "$program" ] || fail "the man page differs from the program's table: $(diff <(echo "$program") <(echo "$manual") || true)"
echo "PASSED"

#!/usr/bin/env bash
# pkg/fill, which fills every template: each placeholder takes its value as
# given, text that only looks like one stays, and a placeholder left unfilled
# fails, with -o leaving no file at all rather than one cut off there.
#   tests/fill_test.sh SOURCE_DIR
set -euo pipefail
fill=$1/pkg/fill
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

printf 'Balvinor @PROJECT_VERSION@ of @DATE@\nmail balvinor@example.org, @@ and @lower@\n' > "$work/template.in"
filled=$("$fill" "$work/template.in" DATE='1 = 2 & \1 /x/' PROJECT_VERSION=0.02)
[ "$filled" = $'Balvinor 0.02 of 1 = 2 & \\1 /x/\nmail balvinor@example.org, @@ and @lower@' ] ||
    fail "the template was filled as: $filled"

# A placeholder without its value, to standard output and with -o, where
# the file it would write is there from before.
status=0
"$fill" "$work/template.in" PROJECT_VERSION=0.02 > "$work/out" 2> "$work/said" || status=$?
[ "$status" != 0 ] || fail "an unfilled placeholder gave status 0"
grep -qF "template.in:1: @DATE@ is not filled" "$work/said" || fail "the refusal says: $(cat "$work/said")"
echo "an earlier file" > "$work/filled"
status=0
"$fill" -o "$work/filled" "$work/template.in" PROJECT_VERSION=0.02 2> /dev/null || status=$?
[ "$status" != 0 ] || fail "-o with an unfilled placeholder gave status 0"
[ "$(cat "$work/filled")" = "an earlier file" ] || fail "-o with an unfilled placeholder wrote $(cat "$work/filled")"
[ ! -e "$work/filled.new" ] || fail "-o with an unfilled placeholder left filled.new"

"$fill" -o "$work/filled" "$work/template.in" PROJECT_VERSION=0.02 DATE=today
[ "$(head -n 1 "$work/filled")" = "Balvinor 0.02 of today" ] || fail "-o wrote $(cat "$work/filled")"
echo "PASSED"

#!/bin/sh
# The page is one small download: make-page refuses a page past 16 KiB,
# saying so, and leaves none behind for the next build to take as made:
# here one whose module alone is 16 KiB (in base64, a third more).
#   tests/page_limit.sh SOURCE_DIR
set -eu
web=$1/src/web
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
head -c 16384 /dev/zero > "$work/module"
if "$web/make-page" "$web/page.html" "$web/page.js" "$work/module" "$work/page.html" 2> "$work/said"; then
    fail "a page of $(wc -c < "$work/page.html") bytes was made"
fi
grep -q "page.html is [0-9]* bytes, more than 16 KiB" "$work/said" || fail "make-page says: $(cat "$work/said")"
[ ! -e "$work/page.html" ] || fail "the refused page is left"
echo PASSED

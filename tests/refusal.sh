#!/bin/sh
# The command fails, saying what the shell pattern PATTERN matches, rather
# than pass having done nothing. A command that is skipped (status 77)
# is skipped.
#   tests/refusal.sh PATTERN COMMAND...
pattern=$1
shift
out=$("$@" 2>&1) && { echo "this passes: $*"; exit 1; }
[ $? = 77 ] && { echo "$out"; exit 77; }
# shellcheck disable=SC2254 # the pattern is one, not a text
case $out in
$pattern) echo "PASSED" ;;
*) echo "$out"; exit 1 ;;
esac

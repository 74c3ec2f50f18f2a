#!/bin/sh
# The account of the broken rows run on copies of what the tables saw
# (BALVINOR_BROKEN_SEEN, with the times of its files) and of the build's
# description, which the shell command CHANGE, run in the folder that holds
# them (seen/ and description.sh), changes.
#   tests/planted_seen.sh CHANGE CHECK_BROKEN RELEASE_DIR VERSION BUILD_DIR E2E_TEST
set -eu
change=$1 check_broken=$2 release=$3 version=$4 build=$5 e2e=$6
seen=${BALVINOR_BROKEN_SEEN:?the folder where the tables say what they saw}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$seen" "$work/seen"
cp -a "$build/description.sh" "$work/"
# listing SEEN DESCRIPTION: their files, times and texts.
listing() { (cd "$1" && ls -lAR --time-style=full-iso . && cat ./* "$2"); }
(cd "$work" && sh -c "$change")
if [ "$(listing "$seen" "$build/description.sh")" = "$(listing "$work/seen" "$work/description.sh")" ]; then
    echo "FAILED: $change changes nothing of what the tables saw or of the description" >&2
    exit 1
fi
status=0
BALVINOR_BROKEN_SEEN=$work/seen "$check_broken" "$release" "$version" "$work" "$e2e" accounts || status=$?
exit "$status"

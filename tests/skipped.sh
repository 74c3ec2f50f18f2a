#!/bin/sh
# A test that is skipped, saying why.
#   tests/skipped.sh WHY
echo "SKIPPED: $1"
exit 77

#!/usr/bin/env bash
# A copy of the sources for a test to change or build: all but the build
# folders, git's store and the page tests' modules.
#   tests/copy_sources.sh SOURCE_DIR COPY_DIR
set -euo pipefail
mkdir -p "$2"
tar -C "$1" --exclude='./build*' --exclude=./.git --exclude=node_modules -cf - . | tar -C "$2" -xf -

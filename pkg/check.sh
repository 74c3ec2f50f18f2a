# What the checks of the release share, sourced by each pkg/KIND/check and
# by pkg/check-release: the checks meet each download as a user would,
# unpacked into an empty folder (or installed, for the Debian package), then
# run. A check is called with the release folder, the version, the build
# folder and the end-to-end test program, then the one input of its kind's
# recipe that it checks, as NAME=VALUE; for a Linux machine's input,
# BALVINOR_MACHINE names the machine and BALVINOR_EMULATOR gives the words
# (one a line) that run its programs on this one. Exit 77 tells CTest that
# a tool is missing (a failure in CI).
set -euo pipefail
release=$1 version=$2 build=$3 e2e=$4 input=${5:-}
name=${input%%=*} value=${input#*=}
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() { echo "FAILED: $*" >&2; exit 1; }
need() {
    local missing=
    for tool in "$@"; do command -v "$tool" >/dev/null || missing="$missing $tool"; done
    [ -z "$missing" ] && return
    [ "${CI:-}" = true ] && fail "missing in CI:$missing"
    echo "SKIPPED: this check needs$missing"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the tools of a check leave in the temporary folder goes with it.
export TMPDIR=$work

# lintian_clean PACKAGE: no tag of any severity, pedantic ones included.
# The package declares the Debian policy of Debian 12, the oldest system
# it is made on; a newer system's lintian names its own newer one. Lintian
# mangles a path that holds a letter outside ASCII, and then finds no file:
# it is given the package's name in its own folder, and a temporary folder
# of its own below /tmp.
lintian_clean() {
    local tmp status=0
    tmp=$(mktemp -d /tmp/balvinor-lintian.XXXXXX)
    (cd "$(dirname "$1")" && TMPDIR=$tmp lintian --pedantic --fail-on error,warning,info,pedantic \
        --suppress-tags out-of-date-standards-version "$(basename "$1")") || status=$?
    rm -rf "$tmp"
    return $status
}

# names_of ZIP: the names in a zip, one a line.
names_of() { unzip -Z1 "$1" | sort; }

# dos_text FILE: ASCII, CR LF on every line, at most 79 columns.
dos_text() {
    LC_ALL=C grep -q '[^[:print:][:space:]]' "$1" && fail "$1 is not plain ASCII"
    [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$1 does not end in CR LF"
    [ "$(tr -cd '\n' < "$1" | wc -c)" = "$(tr -cd '\r' < "$1" | wc -c)" ] ||
        fail "$1 has a line end that is not CR LF"
    awk '{ sub(/\r$/, ""); if (length($0) > 79) { print FILENAME ": line " NR " is too long"; bad = 1 } }
         END { exit bad }' "$1" || fail "$1 has lines over 79 columns"
}

# manual FILE SYSTEM: a text manual of DOS or Windows, headed with Balvinor
# and its version, of its own system only, no word hyphenated and each
# message on one line.
manual() {
    local text
    text=$(tr -d '\r' < "$1")
    head -1 <<<"$text" | grep -qF "Balvinor $version for $2" || fail "$1 is not headed with Balvinor $version"
    grep -qw BSD <<<"$text" && fail "$1 names BSD"
    grep -qiE 'FIFO|symbolic link|PATH_MAX|Linux' <<<"$text" && fail "$1 speaks of another system"
    grep -qE '[[:alpha:]]-$' <<<"$text" && fail "$1 hyphenates a word"
    for message in "*** Balvinor: file doompath not found." "*** Balvinor: cannot open input file." \
                   "*** Balvinor: file not an executable (sign MZ is missing, found: xx)." \
                   "*** Balvinor: path longer than n characters."; do
        grep -qF "$message" <<<"$text" || fail "$1 breaks the message $message"
    done
}

# run_shared_table PROGRAM: the shared table on a Linux program of the
# input's machine, where it is meant to run: under its emulator where this
# machine is another. A program for ARMvN holds no code of a newer ARM,
# which its emulated processor would not run either.
run_shared_table() {
    local emulator=()
    [ -n "${BALVINOR_EMULATOR:-}" ] && mapfile -t emulator <<<"$BALVINOR_EMULATOR"
    need readelf "${emulator[@]:0:1}"
    case ${BALVINOR_MACHINE:-} in
    armv[0-9]*)
        local newest=${BALVINOR_MACHINE#armv} arch
        arch=$(readelf -A "$1" | sed -n 's/.*Tag_CPU_arch: v\([0-9]*\).*/\1/p')
        [ -n "$arch" ] && [ "$arch" -le "$newest" ] ||
            fail "$1 holds code newer than ARMv$newest: $(readelf -A "$1" | grep Tag_CPU_arch:)"
        ;;
    esac
    BALVINOR_PROGRAM="$1" "$e2e" --gtest_filter=Posix.SharedCases
}

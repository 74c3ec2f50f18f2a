# shellcheck shell=bash
# What the checks of the release share, sourced by each pkg/KIND/check and
# by pkg/check-release. A check meets a download as a user does: unpacked
# into an empty folder (the .deb installed), then run. Its arguments are the
# release folder, the version, the build folder, the end-to-end test
# program and the input of its kind's recipe that it checks, as NAME=VALUE.
# The check of a machine's program is told its row: for a Linux machine,
# BALVINOR_MACHINE names it and BALVINOR_EMULATOR gives the words, one a
# line, that run its programs here (a Windows check says what it is told).
# Exit 77 tells CTest that a tool is missing; in CI that is a failure.
set -euo pipefail
# shellcheck disable=SC2034 # build is for the checks that source this file
release=$1 version=$2 build=$3 e2e=$4 input=${5:-}
# shellcheck disable=SC2034 # and so are the input's name and value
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
cleanup=("$work")
trap 'rm -rf "${cleanup[@]}"' EXIT
# What the tools of a check leave in the temporary folder goes with it.
export TMPDIR=$work
# The release's time, the commit's, as its source archive carries it (once
# the release is made).
archive=$release/balvinor-$version.tar.gz
[ -e "$archive" ] && epoch=$(tar -xzOf "$archive" "balvinor-$version/pkg/source/date")

# reachable_folder: a new folder that another user can reach, below /tmp,
# as the temporary folder may not let them. All are made in one that the
# check removes, since each caller takes its folder through a subshell.
reachable=$(mktemp -d /tmp/balvinor-check.XXXXXX)
cleanup+=("$reachable")
chmod 755 "$reachable"
reachable_folder() {
    local folder
    folder=$(mktemp -d "$reachable/XXXXXX")
    chmod 755 "$folder"
    echo "$folder"
}

# as_another_packager COMMAND...: runs a recipe as another packager's
# machine would, so that nothing of this one reaches the bytes:
# - another user (where the check runs as root), with a umask that leaves
#   others nothing;
# - another time zone, and another locale (American English, whose order of
#   names is not the bytes');
# - a temporary folder on tmpfs, whose order of entries is another file
#   system's, and whose path holds an apostrophe and a blank;
# - two seconds at least after the release was made, as a zip's times have
#   two seconds' resolution.
# The release's time is given, as a packager takes it from the sources. The
# recipe's sources, inputs and output folder must be in a reachable_folder.
# (BALVINOR_PACKAGER_TMP names another tmpfs than /dev/shm.)
as_another_packager() {
    local tmp user=() status=0
    while [ "$(date +%s)" -lt $(($(stat -c %Y "$release/SHA256SUMS") + 2)) ]; do
        sleep 0.2
    done
    tmp=$(mktemp -d "${BALVINOR_PACKAGER_TMP:-/dev/shm}/balvinor-packager.XXXXXX")
    # (Gone with the check's other folders, should it fail before its end.)
    cleanup+=("$tmp")
    chmod 777 "$tmp"
    need localedef
    localedef -i en_US -f UTF-8 "$tmp/en_US.UTF-8" 2>/dev/null || fail "localedef cannot make en_US.UTF-8"
    chmod -R go+rX "$tmp/en_US.UTF-8"
    [ "$(id -u)" = 0 ] && user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    mkdir "$tmp/t'mp dir"
    chmod 777 "$tmp/t'mp dir"
    "${user[@]}" env TZ=XYZ-13:45 TMPDIR="$tmp/t'mp dir" SOURCE_DATE_EPOCH="$epoch" \
        LOCPATH="$tmp" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
        bash -c 'umask 077 && exec "$@"' packager "$@" || status=$?
    rm -rf "$tmp"
    return $status
}

# The sources a recipe reads, copied where another packager reaches them:
# gives the folder, whose src/ holds them and whose out/ takes the output.
sources_for_another_packager() {
    local again
    again=$(reachable_folder)
    mkdir "$again/src" "$again/out"
    chmod 777 "$again/out"
    cp -r "$src/pkg" "$src/doc" "$src/LICENSE" "$src/CHANGELOG" "$src/README.md" "$again/src/"
    chmod -R go+rX "$again/src"
    echo "$again"
}

# shipped_texts FOLDER: each line of the input names a text of the unpacked
# download, how it is made and the file of the sources it is made from:
# "same" as it is, "crlf" with DOS's line ends, "man" the man page with the
# version.
shipped_texts() {
    local shipped form source
    while read -r shipped form source; do
        case $form in
        same) cat "$src/$source" ;;
        crlf) sed 's/$/\r/' "$src/$source" ;;
        man) "$src/pkg/fill" "$src/$source" PROJECT_VERSION="$version" ;;
        esac > "$work/shipped" || fail "$source cannot be made into $shipped"
        cmp -s "$work/shipped" "$1/$shipped" || fail "$shipped is not $source"
    done
}

# modes_of LISTING PROGRAM: each line of the listing is the mode and the
# name of a member: the program is executable by all, every other file
# readable by all and executable by none, every folder open to all.
modes_of() {
    local mode member
    while read -r mode member; do
        case $mode:$member in
        d*) [ "$mode" = drwxr-xr-x ] ;;
        *:"$2" | *:*/"$2") [ "$mode" = -rwxr-xr-x ] ;;
        *) [ "$mode" = -rw-r--r-- ] ;;
        esac || fail "$member has the mode $mode"
    done <<<"$1"
}
# Each member of a tarball or a zip, as modes_of takes it.
tar_modes() { tar -tvzf "$1" | awk '{ print $1, $6 }'; }
zip_modes() { zipinfo "$1" | awk 'NF >= 9 && $1 ~ /^[-d]/ { print $1, $NF }'; }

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
    [ "$status" = 0 ] || fail "lintian finds tags in $(basename "$1")"
}

# clone_of_tree FOLDER: a clone of the sources whose last commit is their
# tree as it stands, of which the tests make their release (the commit's
# objects made in the clone's own store). Its object files are its own, not
# links to the sources': what git does in another clone (setting the time
# of an object file it would write again) never reaches it.
clone_of_tree() {
    local commit
    git clone -q --no-hardlinks "$src" "$1"
    commit=$("$src/pkg/source/snapshot" "$src" "$1/.git/objects")
    git -C "$1" reset -q --hard "$commit"
}

# page_module PAGE: the WebAssembly module that the page inlines, as bytes.
page_module() {
    sed -n '/id="module">$/,/^<\/script>$/p' "$1" | sed '1d;$d' | base64 -d
}

# names_of ZIP: the names in a zip, one a line.
names_of() { unzip -Z1 "$1" | sort; }

# dos_text FILE: ASCII, CR LF on every line, at most 79 columns. (Each
# file is named as the download holds it.)
dos_text() {
    local text=${1#"$work"/}
    LC_ALL=C grep -q '[^[:print:][:space:]]' "$1" && fail "$text is not plain ASCII"
    [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$text does not end in CR LF"
    # Each line ends in CR, which stands nowhere else.
    awk '!/\r$/ { bad = 1; exit } END { exit bad }' "$1" || fail "$text has a line that ends in LF alone"
    awk '/\r./ { bad = 1; exit } END { exit bad }' "$1" || fail "$text has a CR that ends no line"
    awk '{ sub(/\r$/, ""); if (length($0) > 79) { print FILENAME ": line " NR " is too long"; bad = 1 } }
         END { exit bad }' "$1" || fail "$text has lines over 79 columns"
}

# manual FILE SYSTEM: a text manual of DOS or Windows, headed with Balvinor
# and its version, of its own system only, no word hyphenated, each
# message on one line, and the program's path limit.
manual() {
    local text name=${1#"$work"/} unit=characters
    [ "$2" = Windows ] && unit="UTF-16 units"
    text=$(tr -d '\r' < "$1")
    grep -qF "Balvinor $version for $2" <<<"${text%%$'\n'*}" || fail "$name is not headed with Balvinor $version"
    grep -qw BSD <<<"$text" && fail "$name names BSD"
    grep -qiE 'FIFO|symbolic link|PATH_MAX|Linux' <<<"$text" && fail "$name speaks of another system"
    grep -qE '[[:alpha:]]-$' <<<"$text" && fail "$name hyphenates a word"
    # The path limit it gives is the program's, as its system's target.h
    # has it (the text read as one line, wherever groff wrapped it).
    local system=windows max
    [ "$2" = MS-DOS ] && system=dos
    max=$(sed -n 's/^constexpr unsigned path_max = \([0-9]*\);$/\1/p' "$src/src/$system/target.h")
    grep -qF "The limit is $max $unit" <<<"$(tr -s ' \n' '  ' <<<"$text")" ||
        fail "$name gives another path limit than the program's, ${max:-none} $unit"
    for message in "*** Balvinor: file doompath not found." "*** Balvinor: cannot open input file." \
                   "*** Balvinor: file not an executable (sign MZ is missing, found: xx)." \
                   "*** Balvinor: path longer than n $unit."; do
        grep -qF "$message" <<<"$text" || fail "$name breaks the message $message"
    done
}

# arm_runs LEVEL: the architectures whose code an ARM processor of that
# level runs, as an ELF's Tag_CPU_arch names them: ARMv6 is the ARM1176's
# (v6KZ), which lacks ARMv6T2's Thumb-2 and MOVW.
arm_runs() {
    case $1 in
    5) echo "v4 v4T v5T v5TE v5TEJ" ;;
    6) echo "v4 v4T v5T v5TE v5TEJ v6 v6K v6KZ" ;;
    7) echo "v4 v4T v5T v5TE v5TEJ v6 v6K v6KZ v6T2 v7" ;;
    *) fail "no list of what ARMv$1 runs" ;;
    esac
}

# run_shared_table PROGRAM: the shared table on a Linux program of the
# input's machine, under its emulator where this machine is another. A
# program whose row names an ARM (BALVINOR_ARM) must hold no newer ARM's
# code, and the emulated processor is that ARM, which faults on an
# instruction of ARMv7 (made by the machine's compiler,
# BALVINOR_TRIPLET-gcc).
run_shared_table() {
    local emulator=()
    [ -n "${BALVINOR_EMULATOR:-}" ] && mapfile -t emulator <<<"$BALVINOR_EMULATOR"
    need readelf "${emulator[@]:0:1}"
    if [ -n "${BALVINOR_ARM:-}" ]; then
        local newest=$BALVINOR_ARM attributes arch runs
        runs=$(arm_runs "$newest")
        attributes=$(readelf -A "$1") || fail "readelf cannot read the attributes of ${1#"$work"/}"
        arch=$(sed -n 's/^ *Tag_CPU_arch: *//p' <<<"$attributes")
        # (ARMv6T2's Thumb-2 is newer than the ARM1176, though it reads
        # as an ARMv6.)
        case $arch in
        '') fail "${1#"$work"/} holds no Tag_CPU_arch, which tells the oldest ARM it runs on" ;;
        v6T2) [[ " $runs " == *" v6T2 "* ]] ||
            fail "${1#"$work"/} holds Thumb-2 code of ARMv6T2, newer than ARMv$newest" ;;
        *) [[ " $runs " == *" $arch "* ]] ||
            fail "${1#"$work"/} holds code newer than ARMv$newest: Tag_CPU_arch $arch" ;;
        esac
        need "$BALVINOR_TRIPLET-gcc"
        printf 'int main(void) { __asm__ volatile("movw r0, #1" ::: "r0"); return 0; }\n' > "$work/armv7.c"
        "$BALVINOR_TRIPLET-gcc" -static -marm -march=armv7-a "$work/armv7.c" -o "$work/armv7"
        if [ ${#emulator[@]} -gt 0 ] && "${emulator[@]}" "$work/armv7" 2> /dev/null; then
            fail "the emulator runs ARMv7 code: it is no ARMv$newest processor (${emulator[*]})"
        fi
    fi
    end_to_end "${1#"$work"/}" Posix.SharedCases BALVINOR_PROGRAM="$1"
}

# end_to_end PROGRAM FILTER VARIABLE=VALUE...: the end-to-end tests that
# FILTER names, run on a download's PROGRAM, which the variables give; a
# suite that is skipped for want of a tool stays skipped.
end_to_end() {
    local program=$1 filter=$2 status=0
    shift 2
    env "$@" "$e2e" --gtest_filter="$filter" || status=$?
    case $status in
    0) ;;
    77) echo "SKIPPED: $program's end-to-end tests $filter lack a tool"; exit 77 ;;
    *) fail "$program fails the end-to-end tests $filter" ;;
    esac
}

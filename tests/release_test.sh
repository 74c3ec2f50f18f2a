#!/usr/bin/env bash
# Checks of the release, one kind of download a call, as a user would meet
# it: unpacked into an empty folder (or installed, for the Debian package),
# then run; and the making of the release itself ("build"). Exit 77 tells
# CTest that a tool is missing (a failure in CI).
#   tests/release_test.sh CHECK RELEASE_DIR VERSION BUILD_DIR E2E_TEST
set -euo pipefail
check=$1 release=$2 version=$3 build=$4 e2e=$5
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

# run_shared_table MACHINE PROGRAM: the shared table on a Linux program of
# the machine (x86_64, aarch64, armv6, i686, riscv64), where it is meant to
# run: under qemu's user-mode emulator where this machine is another, the
# armv6 one on the Raspberry Pi 1's processor, and so of ARMv6 code at the
# newest, which every Pi runs.
run_shared_table() {
    local emulator cpu=()
    case $1 in
    x86_64) emulator= ;;
    armv6) emulator=qemu-arm-static cpu=(QEMU_CPU=arm1176) ;;
    i686) emulator=qemu-i386-static ;;
    *) emulator=qemu-$1-static ;;
    esac
    need readelf $emulator
    if [ "$1" = armv6 ]; then
        readelf -A "$2" | grep -qE 'Tag_CPU_arch: v(4|4T|5T|5TE|5TEJ|6|6KZ|6K)$' ||
            fail "$2 holds code newer than ARMv6: $(readelf -A "$2" | grep Tag_CPU_arch:)"
    fi
    env "${cpu[@]}" BALVINOR_EMULATOR="$emulator" BALVINOR_PROGRAM="$2" "$e2e" \
        --gtest_filter=Posix.SharedCases
}

case $check in
build)
    need dpkg-buildpackage dpkg-source dh groff col zip strip aarch64-linux-gnu-strip \
        arm-linux-gnueabi-strip arm-linux-gnueabihf-strip i686-linux-gnu-strip \
        riscv64-linux-gnu-strip sha256sum gzip
    BALVINOR_RELEASE_UNCOMMITTED=1 cmake --build "$build" --target release
    ;;
files)
    need sha256sum
    expected="BALVINOR.ZIP SHA256SUMS balvinor-$version.tar.gz balvinor-$version-linux-aarch64.tar.gz
balvinor-$version-linux-armv6.tar.gz balvinor-$version-linux-i686.tar.gz
balvinor-$version-linux-riscv64.tar.gz
balvinor-$version-linux-x86_64.tar.gz balvinor-$version-win64.zip balvinor-$version-win32.zip
balvinor_${version}-1_amd64.deb balvinor_${version}-1_arm64.deb balvinor_${version}-1_armhf.deb
balvinor_${version}-1_i386.deb balvinor_${version}-1_riscv64.deb
balvinor_${version}-1.dsc balvinor_${version}-1.debian.tar.xz balvinor_${version}.orig.tar.gz
balvinor-$version.html"
    [ "$(ls "$release" | sort | xargs)" = "$(echo $expected | tr ' ' '\n' | sort | xargs)" ] ||
        fail "the release holds $(ls "$release" | xargs)"
    (cd "$release" && sha256sum -c --strict SHA256SUMS)
    # And it lists every file, whatever the names.
    [ "$(cd "$release" && ls -A | grep -vx SHA256SUMS)" = "$(sed 's/^[0-9a-f]\{64\}  //' "$release/SHA256SUMS" | sort)" ] ||
        fail "SHA256SUMS does not list every file of the release"
    cmp "$release/balvinor-$version.html" "$build/web/balvinor.html" ||
        fail "the page is not the tested one"
    # The version the programs show is the build's.
    # (The program's exit status is 1 on every path.)
    { "$build/balvinor" --help || true; } | head -1 | grep -q "^Balvinor v$version " ||
        fail "the banner does not show $version"
    ;;
linux-*)
    arch=${check#linux-}
    need readelf groff col
    tar -C "$work" -xzf "$release/balvinor-$version-linux-$arch.tar.gz"
    [ "$(cd "$work" && find . -type f | sort | xargs)" = "./balvinor-$version/CHANGELOG \
./balvinor-$version/LICENSE ./balvinor-$version/README.md ./balvinor-$version/bin/balvinor \
./balvinor-$version/share/man/man1/balvinor.1" ] || fail "the tarball's layout"
    program=$work/balvinor-$version/bin/balvinor
    readelf -l "$program" | grep -q INTERP && fail "bin/balvinor is not static"
    readelf -S "$program" | grep -qw .symtab && fail "bin/balvinor is not stripped"
    # The man page is of this program on its own system.
    GROFF_NO_SGR=1 groff -mandoc -Tascii "$work/balvinor-$version/share/man/man1/balvinor.1" \
        2>/dev/null | col -bx | grep -qw BSD && fail "the man page names BSD"
    run_shared_table "$arch" "$program"
    ;;
deb-*)
    # Each machine's package: its fields, lintian --pedantic clean, its
    # files, and its program through the shared table where this machine
    # runs it, under qemu where it is another.
    arch=${check#deb-}
    # The machine of the same program in the Linux downloads.
    case $arch in
    amd64) machine=x86_64 ;;
    arm64) machine=aarch64 ;;
    armhf) machine=armv6 ;;
    i386) machine=i686 ;;
    *) machine=$arch ;;
    esac
    need lintian dpkg-deb readelf
    deb=$release/balvinor_${version}-1_$arch.deb
    [ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "the package's version"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package's architecture"
    lintian_clean "$deb"
    dpkg-deb -x "$deb" "$work/deb"
    [ "$(cd "$work/deb" && find . -type f | sort | xargs)" = "./usr/bin/balvinor \
./usr/share/doc/balvinor/changelog.Debian.gz ./usr/share/doc/balvinor/changelog.gz \
./usr/share/doc/balvinor/copyright \
./usr/share/lintian/overrides/balvinor ./usr/share/man/man1/balvinor.1.gz" ] ||
        fail "the package's files: $(cd "$work/deb" && find . -type f | sort | xargs)"
    program=$work/deb/usr/bin/balvinor
    if [ "$arch" = amd64 ]; then
        # Built with Debian's hardening, all of it.
        readelf -h "$program" | grep -q 'Type: *DYN' || fail "the package's program is not PIE"
        readelf -d "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "the package's program is not linked with BIND_NOW"
        readelf -l "$program" | grep -q GNU_RELRO || fail "the package's program has no RELRO"
        symbols=$(readelf -W --dyn-syms "$program")
        grep -q __stack_chk_fail <<<"$symbols" || fail "the package's program has no stack protector"
        grep -q '__[a-z]*printf_chk' <<<"$symbols" || fail "the package's program is not fortified"
    else
        # Built on another machine, where the target's libraries are not
        # installed: static, and for armhf the ARMv6 program, which runs on
        # Raspberry Pi OS as on Debian.
        readelf -l "$program" | grep -q INTERP && fail "the package's program is not static"
    fi
    run_shared_table "$machine" "$program"
    [ "$arch" = amd64 ] || exit 0
    # Installing changes the machine's packages: CI does it, a developer asks.
    if [ "${CI:-}" != true ] && [ "${BALVINOR_INSTALL_TESTS:-}" != 1 ]; then
        echo "SKIPPED: installing the package (CI=true or BALVINOR_INSTALL_TESTS=1 does)"
        exit 77
    fi
    need apt-get man dpkg-source
    [ "$(id -u)" = 0 ] || fail "installing the package needs root"
    # Another apt may hold the machine's package lock for a while.
    apt-get -o DPkg::Lock::Timeout=300 install -y "$deb" >/dev/null
    files=$(dpkg -L balvinor)
    [ "$(command -v balvinor)" = /usr/bin/balvinor ] || fail "balvinor is not /usr/bin/balvinor"
    man -w balvinor | grep -q "/usr/share/man/man1/balvinor.1" || fail "man -w balvinor"
    # The source package's own test of the installed program.
    dpkg-source -x "$release/balvinor_$version-1.dsc" "$work/source" >/dev/null 2>&1
    "$work/source/debian/tests/identify" || fail "the package's autopkgtest"
    apt-get -o DPkg::Lock::Timeout=300 purge -y balvinor >/dev/null
    for f in $files; do
        [ -f "$f" ] && fail "$f is left after the purge"
    done
    [ -e /usr/share/doc/balvinor ] && fail "/usr/share/doc/balvinor is left after the purge"
    ;;
debian-source)
    # The source package as a distribution takes it: its orig tarball is the
    # source archive, it unpacks, it carries its autopkgtest, and lintian
    # finds nothing in it. (The release built its .debs from it.)
    need dpkg-source dpkg-parsechangelog lintian
    cmp "$release/balvinor_$version.orig.tar.gz" "$release/balvinor-$version.tar.gz" ||
        fail "the orig tarball is not the source archive"
    lintian_clean "$release/balvinor_$version-1.dsc"
    dpkg-source -x "$release/balvinor_$version-1.dsc" "$work/source" >/dev/null 2>&1
    [ "$(dpkg-parsechangelog -l "$work/source/debian/changelog" -S Version)" = "$version-1" ] ||
        fail "the source package's version"
    grep -qx "Tests: identify" "$work/source/debian/tests/control" || fail "no autopkgtest"
    [ -x "$work/source/debian/tests/identify" ] || fail "the autopkgtest is not executable"
    ;;
windows | windows32)
    need unzip x86_64-w64-mingw32-windres wine
    [ "$check" = windows ] && kind=win64 || kind=win32
    zip=$release/balvinor-$version-$kind.zip
    [ "$(names_of "$zip" | xargs)" = "CHANGES.TXT LICENSE.TXT README.TXT balvinor.exe" ] ||
        fail "the zip's names"
    unzip -q "$zip" -d "$work"
    for text in README.TXT LICENSE.TXT CHANGES.TXT; do
        dos_text "$work/$text"
    done
    manual "$work/README.TXT" Windows
    tr -d '\r' < "$work/README.TXT" | tr -s ' \n' '  ' | grep -q "dragged onto balvinor.exe" ||
        fail "README.TXT does not say that a game can be dragged onto balvinor.exe"
    # The version resource and the manifest, read back from the program.
    x86_64-w64-mingw32-windres -i "$work/balvinor.exe" -O rc > "$work/resources.rc"
    major=${version%%.*} minor=$((10#${version#*.}))
    for line in "FILEVERSION $major, $minor, 0, 0" "PRODUCTVERSION $major, $minor, 0, 0" \
                "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\"" \
                "VALUE \"ProductName\", \"Balvinor\"" "VALUE \"OriginalFilename\", \"balvinor.exe\"" \
                "VALUE \"LegalCopyright\"" "VALUE \"FileDescription\"" \
                "version=\"\"$major.$minor.0.0\"\""; do
        grep -qF "$line" "$work/resources.rc" || fail "balvinor.exe lacks $line"
    done
    if [ "$check" = windows32 ]; then
        # It starts on Windows XP: the PE header asks for no newer system,
        # and every function it imports is one that XP has.
        need i686-w64-mingw32-objdump
        headers=$(i686-w64-mingw32-objdump -p "$work/balvinor.exe")
        grep -q '^Magic.*(PE32)$' <<<"$headers" || fail "balvinor.exe is not 32-bit"
        version_of() { awk -v f="$1" '$1 == "Major" f || $1 == "Minor" f { printf "%s.", $2 }' <<<"$headers"; }
        [ "$(version_of SubsystemVersion)" = 5.1. ] && [ "$(version_of OSystemVersion)" = 5.1. ] ||
            fail "the PE header asks for a newer Windows than XP"
        awk '/DLL Name:/ { dll = $3; next } dll && /^\t[0-9a-f]+\t +[0-9]+  [A-Za-z_]/ { print dll, $3 }' \
            <<<"$headers" | sort -u > "$work/imports"
        newer=$(grep -v '^#' "$(dirname "$0")/windows-xp-imports" | sort -u | comm -23 "$work/imports" -)
        [ -z "$newer" ] || fail "balvinor.exe imports what Windows XP may lack: $newer"
    fi
    # The zip is the same whoever makes it: made again as root and as
    # another user from the same files, it has the same bytes. (In a folder
    # of its own below /tmp, which the other user can reach, as the
    # temporary folder need not let it.)
    if [ "$(id -u)" = 0 ]; then
        need setpriv
        again=$(mktemp -d /tmp/balvinor-zip.XXXXXX)
        trap 'rm -rf "$work" "$again"' EXIT
        mkdir "$again/src"
        src=$(cd "$(dirname "$0")/.." && pwd)
        cp -r "$src/pkg" "$src/doc" "$src/LICENSE" "$src/CHANGELOG" "$again/src/"
        cp "$work/balvinor.exe" "$again/"
        chmod -R go+rX "$again"
        for user in 0 65534; do
            mkdir -m 777 "$again/$user"
            setpriv --reuid=$user --regid=$user --clear-groups \
                env SOURCE_DATE_EPOCH=1000000000 TMPDIR="$again/$user" \
                "$again/src/pkg/windows" "$again/$user" "$version" $kind "$again/balvinor.exe"
        done
        cmp "$again/0/balvinor-$version-$kind.zip" "$again/65534/balvinor-$version-$kind.zip" ||
            fail "the zip made as root and as another user differ"
    fi
    BALVINOR_EXE=$work/balvinor.exe "$e2e" --gtest_filter=Windows.*
    ;;
freedos)
    need unzip zipinfo dosbox
    zip=$release/BALVINOR.ZIP
    [ "$(names_of "$zip" | xargs)" = "APPINFO/BALVINOR.LSM BIN/BALVINOR.COM DOC/BALVINOR/BALVINOR.TXT \
DOC/BALVINOR/CHANGES.TXT DOC/BALVINOR/LICENSE.TXT SOURCE/BALVINOR/SOURCES.TGZ" ] ||
        fail "the package's layout"
    names_of "$zip" | tr / '\n' | grep -qvE '^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$' &&
        fail "a name is not 8.3 and upper case"
    zipinfo -v "$zip" | grep 'compression method:' | grep -qvE 'deflated|none \(stored\)' &&
        fail "a file is compressed other than by deflate"
    unzip -q "$zip" -d "$work"
    for text in APPINFO/BALVINOR.LSM DOC/BALVINOR/BALVINOR.TXT DOC/BALVINOR/LICENSE.TXT \
                DOC/BALVINOR/CHANGES.TXT; do
        dos_text "$work/$text"
    done
    manual "$work/DOC/BALVINOR/BALVINOR.TXT" MS-DOS
    cmp "$work/SOURCE/BALVINOR/SOURCES.TGZ" "$release/balvinor-$version.tar.gz" ||
        fail "SOURCE/BALVINOR/SOURCES.TGZ is not the source archive"
    lsm=$(tr -d '\r' < "$work/APPINFO/BALVINOR.LSM")
    [ "$(head -1 <<<"$lsm")" = Begin3 ] && [ "$(tail -1 <<<"$lsm")" = End ] || fail "the LSM's block"
    for field in Title Version Entered-date Description Keywords Author Maintained-by Platforms \
                 Copying-policy; do
        grep -q "^$field: *[^ ]" <<<"$lsm" || fail "the LSM has no $field"
    done
    grep -qx "Version: *$version" <<<"$lsm" || fail "the LSM's version"
    grep -qxE "Entered-date: *[0-9]{4}-[0-9]{2}-[0-9]{2}" <<<"$lsm" || fail "the LSM's date is not YYYY-MM-DD"
    cmp "$work/BIN/BALVINOR.COM" "$build/BALVINOR.COM" || fail "BIN/BALVINOR.COM is not the tested one"
    BALVINOR_COM=$work/BIN/BALVINOR.COM "$e2e" --gtest_filter=Dos.*
    ;;
source)
    # One folder of the committed sources, with the commit's time and the
    # list of its files; made again from it, without git, to the same bytes.
    tar -C "$work" -xzf "$release/balvinor-$version.tar.gz"
    [ "$(ls "$work")" = "balvinor-$version" ] || fail "the archive is not one folder balvinor-$version"
    top=$work/balvinor-$version
    [ -e "$top/.git" ] && fail "the archive holds .git"
    grep -qxE '[0-9]+' "$top/pkg/source-date" || fail "pkg/source-date holds no commit time"
    [ "$(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = "$(cat "$top/MANIFEST")" ] ||
        fail "MANIFEST does not list the archive's files"
    mkdir "$work/again"
    env -u SOURCE_DATE_EPOCH GIT_DIR=/nonexistent "$top/pkg/source" "$work/again" "$version"
    cmp "$work/again/balvinor-$version.tar.gz" "$release/balvinor-$version.tar.gz" ||
        fail "the archive made again from itself differs"
    # A forge's archive of the commit is this one without MANIFEST: it makes
    # the same archive, with build output beside its files, run from a
    # folder of its own with a relative output folder.
    mv "$top" "$work/forge"
    rm "$work/forge/MANIFEST"
    mkdir -p "$work/forge/build/web" "$work/forge/tests/web/node_modules/x"
    touch "$work/forge/build/web/balvinor.html" "$work/forge/tests/web/node_modules/x/index.js"
    (cd "$work/forge/build/web" && env -u SOURCE_DATE_EPOCH GIT_DIR=/nonexistent ../../pkg/source \
        ../../../forge-out "$version")
    cmp "$work/forge-out/balvinor-$version.tar.gz" "$release/balvinor-$version.tar.gz" ||
        fail "the archive made from a forge's archive differs"
    src=$(cd "$(dirname "$0")/.." && pwd)
    if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$src" && pwd -P)" ]; then
        # A clone with a change not committed makes no release, and says why.
        git clone -q "$src" "$work/clone"
        echo change >> "$work/clone/README.md"
        touch "$work/clone/NEW FILE" "$work/clone/o'brien.txt"
        if env -u BALVINOR_RELEASE_UNCOMMITTED "$work/clone/pkg/release" "$work/clone/out" "$version" \
            x x x x x x 2> "$work/refused"; then
            fail "a release was made from a clone with changes"
        fi
        grep -q "commit these changes first.*README.md.*NEW FILE.*o'brien.txt" "$work/refused" ||
            fail "the refusal does not name the changes: $(cat "$work/refused")"
    fi
    ;;
*)
    fail "no check $check"
    ;;
esac
echo "PASSED: $check"

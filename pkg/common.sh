# What the release recipes share: the version, the times and the archives,
# made so that two builds of the same commit give the same bytes wherever
# and whenever they run. Sourced by each recipe, with the source folder in
# $src.
set -euo pipefail
export LC_ALL=C TZ=UTC
umask 022

# Every time in every file is the last commit's, never the clock's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH

# Sets every time below a folder to the release's.
stamp() {
    find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# tar_gz OUT DIR NAME: the folder NAME in DIR, owners, order and times fixed.
tar_gz() {
    stamp "$2/$3"
    tar -C "$2" --sort=name --owner=0 --group=0 --numeric-owner --format=gnu \
        --mtime="@$SOURCE_DATE_EPOCH" -cf - "$3" | gzip -9n > "$1"
}

# zip_folder OUT DIR: everything below DIR, in name order, deflated, with no
# owners or extra times.
zip_folder() {
    stamp "$2"
    rm -f "$1"
    (cd "$2" && find . -type f | sed 's|^\./||' | sort | zip -q -X -D -9 "$1" -@)
}

# The manual, from the one man page, as plain ASCII text of at most 78
# columns.
manual_text() {
    GROFF_NO_SGR=1 groff -mandoc -Tascii -rLL=72n "$src/doc/balvinor.1" | col -bx
}

# Text with DOS line ends, as DOS's TYPE and Windows' Notepad show it.
crlf() {
    sed 's/$/\r/'
}

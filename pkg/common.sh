# shellcheck shell=bash
# What the release recipes share: the version, the times and the archives,
# made so that two builds of the same commit give the same bytes wherever
# and whenever they run. Sourced by each recipe, with the source folder in
# $src.
: "${src:?the recipe sets src to the source folder}"
export LC_ALL=C TZ=UTC
umask 022

# The folder, made where it is missing, as an absolute path: a recipe may
# change folders before it writes there.
absolute() {
    mkdir -p "$1" && (cd "$1" && pwd)
}

# Is $src a clone of its own (not a source archive unpacked in another
# project's clone)?
in_clone() {
    [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$src" && pwd -P)" ]
}

# tree_changes: what the work tree of the clone changes of its last commit,
# as git status --porcelain -z says it, seen through an index made afresh
# from that commit: the clone's own may be told to hide a file's change
# (update-index --assume-unchanged or --skip-worktree).
tree_changes() {
    local index status=0
    index=$(mktemp -d)
    { GIT_INDEX_FILE=$index/index git -C "$src" read-tree HEAD &&
        GIT_INDEX_FILE=$index/index git -C "$src" status --porcelain -z --untracked-files=all; } ||
        status=$?
    rm -rf "$index"
    return "$status"
}

# Every time in every file is the last commit's, never the clock's. A source
# archive, which has no history, carries that time in pkg/source/date.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if in_clone; then
        SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(cat "$src/pkg/source/date")
    fi
fi
case $SOURCE_DATE_EPOCH in
'' | *[!0-9]*) echo "no commit time: not a clone, nor a source archive" >&2; exit 1 ;;
esac
export SOURCE_DATE_EPOCH

# Sets every time below a folder to the release's, for an archive whose
# tool takes the files' own times.
stamp() {
    find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# tar_gz OUT DIR NAME: the folder NAME in DIR, owners, modes, order and
# times fixed.
tar_gz() {
    tar -C "$2" --sort=name --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX \
        --format=gnu --mtime="@$SOURCE_DATE_EPOCH" -cf - "$3" | gzip -9n > "$1"
}

# zip_folder OUT DIR: everything below DIR, in name order, deflated, with no
# owners or extra times. (zip takes each file's own time, which no option
# sets, so every time is the release's first.)
zip_folder() {
    stamp "$2"
    rm -f "$1"
    (cd "$2" && find . -type f | sed 's|^\./||' | sort | zip -q -X -D -9 "$1" -@)
}

# manual_text SYSTEM VERSION: the manual of the DOS or the Windows program
# (dos, windows), from the one man page, as plain ASCII text of at most 78
# columns, headed with Balvinor and its version, with no word hyphenated.
manual_text() {
    local name
    case $1 in dos) name=MS-DOS ;; windows) name=Windows ;; esac
    { echo ".nr $1 1"
      "$src/pkg/fill" "$src/doc/balvinor.1.in" PROJECT_VERSION="$2" | sed -e "s/^\.Os .*/.Os Balvinor $2/" \
          -e "/^\.Dd /a .ds doc-volume-ds-1 Balvinor $2 for $name\n.nr doc-hyphen-flags 0"
    } | GROFF_NO_SGR=1 groff -mandoc -Tascii -rLL=76n | col -bx
}

# Text with DOS line ends, as DOS's TYPE and Windows' Notepad show it.
crlf() {
    sed 's/$/\r/'
}

# shellcheck shell=bash
# What the tables of broken rows share, sourced by each: pkg/KIND/broken,
# the rows of that kind's check, and pkg/source/broken and
# pkg/broken-release, the rows of the sources' and the release's. Each guard
# of the checks is seen to fail: a download broken the way the guard is
# for, made from the real one by one small change, fails its check with
# that guard's own message. A table is one row a guard: the message its
# check must give, then the shape of the change with its arguments. A shape
# makes the broken download in a subshell of its own and ends by running
# the check (checked); a row whose download cannot be made says which it is
# and why. A table is given the arguments of a check (and its download's
# input as KIND:NAME=VALUE), and ends with finish.
# shellcheck disable=SC2016 # sed's scripts and the recipes' own variables
# shellcheck disable=SC2154 # a table sets its download's file and check_args
# shellcheck source=pkg/check.sh
. "$(dirname "${BASH_SOURCE[0]}")/check.sh"
need tar gzip zip unzip perl python3
# shellcheck source=pkg/common.sh
. "$src/pkg/common.sh"
kind=${name%%:*} name=${name#*:}
broken=$work/broken
rows=0

# The table's own verdict, apart from the checks' fail, which it tests.
refuse() { echo "FAILED: $*" >&2; exit 1; }

# made MESSAGE SHAPE ARG...: the row's broken download made by the shape,
# in a subshell of its own, and checked: the check's status in the caller's
# $status, its output in $work/said.
made() {
    local message=$1 made_status
    shift
    [ -n "$message" ] || refuse "a row expects no message: $*"
    rm -f "$work/checked" "$work/said"
    set +e
    (set -e; fresh; "$@") > "$work/row.log" 2>&1
    made_status=$?
    set -e
    [ "$made_status" = 0 ] ||
        refuse "the row \"$message\" cannot be made: $* gave $made_status: $(tail -5 "$work/row.log")"
    [ -f "$work/checked" ] || refuse "the row \"$message\" runs no check: $*"
    status=$(cat "$work/checked")
}
# row MESSAGE SHAPE ARG...: the check seen to fail with status 1 and MESSAGE
# in a line FAILED: ...
row() {
    local status
    made "$@"
    if [ "$status" != 1 ] || ! grep -F -- "$1" <<<"$(grep '^FAILED: ' "$work/said")" > /dev/null; then
        refuse "the row \"$1\" gave $status: $(tail -3 "$work/said")"
    fi
    grep '^FAILED: ' "$work/said" >> "$work/seen"
    rows=$((rows + 1))
}
# skipped MESSAGE SHAPE ARG...: the check seen to be skipped (status 77)
# outside CI, saying MESSAGE in a line SKIPPED: ...
skipped() {
    local status
    made "$@"
    { [ "$status" = 77 ] && grep -qF -- "$1" "$work/said"; } ||
        refuse "the row \"$1\" gave $status, not a skip: $(tail -3 "$work/said")"
    grep '^SKIPPED: ' "$work/said" >> "$work/seen"
    rows=$((rows + 1))
}
# checked COMMAND...: the row's check, whose output and status row reads.
checked() {
    local status=0
    "$@" > "$work/said" 2>&1 || status=$?
    echo "$status" > "$work/checked"
}
# What each row of a kind starts from (the Linux rows' copy of the prefix).
fresh() { :; }

# The kind's check of the broken release, its arguments written once:
# check_args, and the sources whose check it is (sources, these by default).
sources=$src
the_check() { "$sources/pkg/$kind/check" "$broken" "${check_args[@]}"; }

# A release folder that holds the real downloads, linked, but for the one
# to break, which the row makes there.
release_with() {
    rm -rf "$broken"
    mkdir "$broken"
    ln -s "$(cd "$release" && pwd)"/* "$broken/"
    rm -f "$broken/$1"
}
# A copy of the sources that the checks and the recipes read, to change:
# its pkg/ checks and makes as the sources' would.
tree=$work/tree
tree_copy() {
    rm -rf "$tree"
    mkdir "$tree"
    cp -r "$src/pkg" "$src/doc" "$src/src" "$src/LICENSE" "$src/CHANGELOG" "$src/README.md" "$tree/"
}
# replace_bytes FILE OLD NEW: a program's bytes changed in place; both are
# Perl strings of the same length.
replace_bytes() {
    perl -0777 -pi -e "s/$2/$3/ or die 'no $2'" "$1"
}
# append TEXT FILE: TEXT (with printf's escapes) as the file's last lines.
append() { printf '%b\n' "$1" >> "$2"; }
# unpacked FILE: the download unpacked into $work/unpacked.
unpacked() {
    rm -rf "$work/unpacked"
    case $1 in
    *.tar.gz) mkdir "$work/unpacked" && tar -C "$work/unpacked" -xzf "$release/$1" ;;
    *.zip | *.ZIP) mkdir "$work/unpacked" && unzip -q "$release/$1" -d "$work/unpacked" ;;
    *.deb) dpkg-deb -R "$release/$1" "$work/unpacked" ;;
    *) refuse "no way to unpack $1" ;;
    esac
}

# The shapes that every kind shares; each kind says what its download is
# ($file) and how its recipe packs it (pack).
# repacked COMMAND...: the download unpacked, COMMAND run in its folder,
# packed again as its recipe packs it, and checked.
repacked() {
    unpacked "$file"
    (cd "$work/unpacked" && "$@")
    pack
    checked the_check
}
# layout FILE: the download with a file more.
layout() { repacked append "a note" "$1"; }
# other_times: the download packed at another time, as a recipe that takes
# the clock's time would.
other_times() {
    unpacked "$file"
    SOURCE_DATE_EPOCH=1000000000 pack
    checked the_check
}
# told VARIABLE=VALUE...: the real download's check, told other values.
told() { checked env "$@" "$sources/pkg/$kind/check" "$release" "${check_args[@]}"; }
# failing TOOL: the same where TOOL fails whatever it is asked; which then
# leaves nothing of another packager's behind.
failing() {
    local packager
    mkdir -p "$work/failing"
    printf '#!/bin/sh\nexit 1\n' > "$work/failing/$1"
    chmod +x "$work/failing/$1"
    packager=$(reachable_folder)
    told PATH="$work/failing:$PATH" BALVINOR_PACKAGER_TMP="$packager"
    if [ -n "$(ls -A "$packager")" ]; then
        echo "the failing check left $(ls -A "$packager")" >&2
        exit 1
    fi
}
# without TOOL: the same in CI, with every tool on the PATH but TOOL (and
# outside CI, CI= given), in a folder that another packager reaches.
without() {
    local folders folder tool path
    path=$(reachable_folder)
    IFS=: read -ra folders <<<"$PATH"
    for folder in "${folders[@]}"; do
        for tool in "$folder"/*; do
            [ -f "$tool" ] && [ -x "$tool" ] && [ "${tool##*/}" != "$1" ] && [ ! -e "$path/${tool##*/}" ] &&
                ln -s "$tool" "$path/"
        done
    done
    told CI="${2-true}" PATH="$path"
}
# sources_changed COMMAND...: the real download, checked by a copy of the
# sources that COMMAND, run in it, changed.
sources_changed() {
    tree_copy
    (cd "$tree" && "$@")
    release_with -
    sources=$tree
    checked the_check
}
# recipe_changed FILE SED_SCRIPT: the download made by the recipe of a copy
# of the sources whose FILE the script changes, and checked by that copy.
recipe_changed() {
    tree_copy
    sed -i "$2" "$tree/$1"
    release_with "$file"
    remade "$tree"
    sources=$tree
    checked the_check
}
# A program that does nothing, for the rows that build one with a
# machine's compiler.
printf 'int main(void) { return 0; }\n' > "$work/nothing.c"
# In a clone, a clone of it whose last commit makes one change, for the rows
# of what only a commit shows: commit_change FILE SED_SCRIPT.
clone=$work/clone
commit_change() {
    rm -rf "$clone"
    clone_of_tree "$clone"
    sed -i "$2" "$clone/$1"
    git -C "$clone" -c user.name=Packager -c user.email=packager@example.org commit -q -am "$1 changed"
}

# finish: the table's end; what its checks said goes where the account of
# every guard reads it (BALVINOR_BROKEN_SEEN), as the table's name: the
# download's, or the one it sets in $table.
finish() {
    [ "$rows" -gt 0 ] || refuse "no row was tried"
    if [ -n "${BALVINOR_BROKEN_SEEN:-}" ]; then
        mkdir -p "$BALVINOR_BROKEN_SEEN"
        cp "$work/seen" "$BALVINOR_BROKEN_SEEN/${table:-$kind-$name}"
    fi
    echo "PASSED: $rows rows of ${table:-$kind $name}"
}

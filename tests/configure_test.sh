#!/usr/bin/env bash
# A build folder configured before the other systems' tools were there takes
# them up once they are: CMake is kept from finding any program first, then
# configures the same folder again as it is. A default configure defines
# the tests that every row of cmake/machines.cmake and every fuzz target
# take, and its release builds every program of the table first. Each
# option that leaves a program out does, and stays as
# set; a build that is not static, not Release or sanitized makes no
# release, and says what it lacks; the build machine's row is found with
# another machine's compiler and with clang; and each Windows program is
# made as its own row says. It names no row: what it tries of the table it
# takes from the build's description, so that a row renamed, added or
# dropped leaves it as it is.
#   tests/configure_test.sh SOURCE_DIR WHAT...
# (WHAT: each cross-built program, as the configure names it.)
set -euo pipefail
src=$1
shift
work=$(mktemp -d)
# A fail anywhere fails the test, also one in a command substitution,
# which ends only that subshell: it leaves its word in $work/failed.
: > "$work/failed"
fail() { echo "FAILED: $*" >&2; echo "$*" >> "$work/failed"; exit 1; }
finish() {
    local status=$?
    [ -s "$work/failed" ] && status=1
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
# Outside CI a program that cannot be built is left out rather than an error.
# (Its output goes to $log, $work/log unless the caller names another.)
configure_in() {
    local build=$1 to=${log:-$work/log}
    shift
    env -u CI cmake -S "$src" -B "$work/$build" -DBALVINOR_TESTS=OFF "$@" > "$to" 2>&1 ||
        { cat "$to"; fail "cmake $*"; }
}
configure() { configure_in build "$@"; }
left_out() { grep " left out: " "$work/log" || true; }

# What this machine leaves out, configured afresh, with its tests: the
# static analysis and a fuzz test for each target's seeds are among them,
# unless the fuzz targets are left out and say so. (In a folder, and with a
# temporary folder, whose paths hold an apostrophe, as a user's may:
# GoogleTest is found, and the description of the build holds its paths.)
reference="$work/o'neil"
mkdir "$reference" "$work/t'mp"
echo "set(GRAPHVIZ_CUSTOM_TARGETS TRUE)" > "$reference/CMakeGraphVizOptions.cmake"
TMPDIR="$work/t'mp" configure_in "o'neil" --graphviz="$work/targets.dot" -DBALVINOR_TESTS=ON
leaves_out=$(left_out)
tests=$(ctest --test-dir "$reference" -N)
# The lint and the checks and test scripts seen to fail on faults planted
# for them.
expected=(lint lint_planted_cppcheck lint_planted_clang-tidy lint_planted_shellcheck lint_planted_pipe
    lint_planted_pyflakes lint_planted_cmake-shell lint_planted_no-sources
    refusal_test_planted refusal_test_planted_passing fill_planted templates_planted
    releases_planted releases_manual_planted releases_unread_planted configure_planted
    recipes_of_one_planted recipes_of_one_message_planted page_limit_planted)
# (A fuzz test for each fuzz target's source, whatever seeds there are.)
grep -q "^-- the fuzz targets left out: " "$work/log" ||
    for target in "$src"/tests/fuzz/*.cc; do expected+=("fuzz_$(basename "$target" .cc)"); done
# What the build says of its rows and downloads (description.sh). Where it
# has a release, each download has its check, labelled another_compiler
# where another compiler made its program, and one the build says is broken
# its broken downloads too, labelled broken: the build machine's tarball
# and .deb, and those that the rows' broken column names.
description=$reference/description.sh
[ -f "$description" ] || fail "the configure wrote no description.sh"
# (The arrays it sets, and only they.)
release_made=() build_machine=() program_options=() downloads=() download_kinds=() download_broken=()
linux_machine=() linux_triplet=() linux_debian_arch=() linux_arm=() linux_broken=()
windows_name=() windows_triplet=() windows_loader=() windows_download=() windows_oldest=() windows_broken=()
# shellcheck source=/dev/null
. "$description"
[ ${#downloads[@]} -gt 0 ] || fail "description.sh describes no download"
# In CI, where every tool is there, a default configure makes the release.
[ "${CI:-}" != true ] || [ -n "${release_made[0]:-}" ] ||
    { cat "$work/log"; fail "in CI, a default configure makes no release"; }
if [ -n "${release_made[0]:-}" ]; then
    # The release, its whole, its sources' broken rows, the tables' own
    # verdict and the account of every guard.
    expected+=(release release_files release_broken release_broken_planted release_broken_accounts)
    # (And the account seen to fail on what the tables saw, planted.)
    for planted in unstarted table_missing table_older suite_not_run guard_unsaid no_suite no_arm; do
        expected+=("release_broken_accounts_$planted")
    done
    for i in "${!downloads[@]}"; do
        expected+=("release_${downloads[$i]}")
        [ "${download_broken[$i]}" = 1 ] && expected+=("release_broken_${downloads[$i]}")
    done
    # A kind of download with a check but no input (the sources) has its
    # check all the same.
    for check in "$src"/pkg/*/check; do
        kind=$(basename "$(dirname "$check")")
        [[ " ${download_kinds[*]} " == *" $kind "* ]] || expected+=("release_$kind")
    done
fi
# The broken downloads are the ones the rows' columns say, and a row of an
# ARM, or whose broken zip runs the suite, has its check told so.
# told_of ID VARIABLE=VALUE: whether the download's check is told that.
told_of() {
    local i
    for i in "${!downloads[@]}"; do
        [ "${downloads[$i]}" = "$1" ] || continue
        local -n told="download_told_$i"
        grep -qxF "$2" <<<"$(printf '%s\n' "${told[@]}")"
        return
    done
    fail "no download $1"
}
if [ -n "${release_made[0]:-}" ]; then
    for i in "${!linux_machine[@]}"; do
        row=${linux_machine[$i]} column=+${linux_broken[$i]}+
        [ "$row" = "${build_machine[0]}" ] && column=+tarball+deb+
        [[ $column == *+tarball+* ]] && expected+=("release_broken_linux-$row")
        [[ $column == *+deb+* && ${linux_debian_arch[$i]} != - ]] &&
            expected+=("release_broken_debian-${linux_debian_arch[$i]}")
        [ "${linux_arm[$i]}" = - ] || told_of "linux-$row" "BALVINOR_ARM=${linux_arm[$i]}" ||
            fail "the check of linux-$row is not told its ARM, ${linux_arm[$i]}"
        [ "${linux_arm[$i]}" = - ] || [ "${linux_debian_arch[$i]}" = - ] ||
            told_of "debian-${linux_debian_arch[$i]}" "BALVINOR_ARM=${linux_arm[$i]}" ||
            fail "the check of debian-${linux_debian_arch[$i]} is not told its ARM, ${linux_arm[$i]}"
    done
    for i in "${!windows_name[@]}"; do
        [[ +${windows_broken[$i]}+ == *+zip+* ]] && expected+=("release_broken_windows-${windows_download[$i]}")
        [[ +${windows_broken[$i]}+ != *+suite+* ]] ||
            told_of "windows-${windows_download[$i]}" BALVINOR_BROKEN_SUITE=1 ||
            fail "the broken rows of windows-${windows_download[$i]} are not told to run the suite"
    done
fi
for test in "${expected[@]}"; do
    grep -qE "Test +#[0-9]+: $test\$" <<<"$tests" || fail "a default configure defines no test $test"
done
labels=$(ctest --test-dir "$reference" -N -L broken)
for i in "${!downloads[@]}"; do
    [ "${download_broken[$i]}" = 1 ] || continue
    grep -qE "Test +#[0-9]+: release_broken_${downloads[$i]}\$" <<<"$labels" ||
        fail "release_broken_${downloads[$i]} is not labelled broken"
done

# The release builds every program it ships before it takes them, so that
# it never ships one older than the sources: the host's, the DOS program,
# the page, and each row's but the build machine's own.
if [ -n "${release_made[0]:-}" ]; then
    built_first=$(sed -n 's|.*// release -> ||p' "$work/targets.dot" | sort | xargs)
    ships=$(printf 'balvinor_%s\n' "${linux_machine[@]}" "${windows_name[@]}" |
        grep -vx "balvinor_${build_machine[0]}" || true)
    ships=$(printf '%s\n' balvinor balvinor_com balvinor_web "$ships" | sort | xargs)
    [ "$built_first" = "$ships" ] || fail "the release builds first $built_first, not every program it ships: $ships"
fi

# A row with a field more than its table has columns is refused.
"$src/tests/copy_sources.sh" "$src" "$work/extra"
awk '/^set\(linux_machines$/ { table = 1 }
     table && !done && /^  "/ { sub(/"$/, "  more\""); done = 1 }
     { print }' "$src/cmake/machines.cmake" > "$work/extra/cmake/machines.cmake"
if env -u CI cmake -S "$work/extra" -B "$work/extra/build" -DBALVINOR_TESTS=OFF > "$work/extra.log" 2>&1; then
    fail "a Linux row with a field more is taken"
fi
# (CMake wraps its message where the row's length says: read as one line.)
refused_row=$(tr -s '\n ' '  ' < "$work/extra.log")
grep -qE 'of cmake/machines.cmake has [0-9]+ fields, not [0-9]+' <<<"$refused_row" ||
    { cat "$work/extra.log"; fail "a Linux row with a field more is not refused for it"; }

# Nothing on the usual paths, but what the host build itself needs.
configure "-DCMAKE_IGNORE_PATH=/usr/local/bin;/usr/bin;/bin;/usr/local/sbin;/usr/sbin;/sbin" \
    -DCMAKE_CXX_COMPILER="$(command -v c++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)" \
    -DCMAKE_AR="$(command -v ar)" -DCMAKE_RANLIB="$(command -v ranlib)"
[ $# -gt 0 ] || fail "no cross-built program named"
for program in "$@"; do
    grep -q "^-- $program left out: there is no " "$work/log" ||
        { cat "$work/log"; fail "no word of $program left out for want of its compiler"; }
done
# Nor is any machine's strip found, which the release says it lacks.
! cmake --build "$work/build" --target release > "$work/unstripped" 2>&1 ||
    fail "a release was made without any machine's strip"
for triplet in "${linux_triplet[@]}"; do
    grep -q "The release needs what this build leaves out: .*$triplet-strip" "$work/unstripped" ||
        { cat "$work/unstripped"; fail "the release does not say it lacks $triplet-strip"; }
done

configure -UCMAKE_IGNORE_PATH
[ "$(left_out)" = "$leaves_out" ] || { cat "$work/log"; fail "a program is still left out once its tools are there"; }

# Each option of a program that the machine builds where it can, named as
# CONTRIBUTING.md tells (BALVINOR_DOS, BALVINOR_WEB, and BALVINOR_ and a
# row's name in upper case for each row but the build machine's), leaves it
# out when set OFF, and stays as set at the next configure; the build
# names no other.
options=(BALVINOR_DOS BALVINOR_WEB)
for row in "${linux_machine[@]}" "${windows_name[@]}"; do
    [ "$row" = "${build_machine[0]}" ] || options+=("BALVINOR_${row^^}")
done
[ "$(printf '%s\n' "${options[@]}" | sort)" = "$(printf '%s\n' "${program_options[@]}" | sort)" ] ||
    fail "the build's options that leave a program out are ${program_options[*]}, not ${options[*]}"
configures=()
for option in "${options[@]}"; do
    (log=$work/$option.first configure_in "$option" "-D$option=OFF" &&
        log=$work/$option.again configure_in "$option") > /dev/null 2>&1 &
    configures+=($!)
done
# Each configure's own status: a bare wait returns 0 whatever they did.
for i in "${!options[@]}"; do
    wait "${configures[$i]}" || { cat "$work/${options[$i]}".*; fail "cmake -D${options[$i]}=OFF failed"; }
done
for option in "${options[@]}"; do
    for run in first again; do
        grep -q " left out: $option is set OFF" "$work/$option.$run" 2>/dev/null ||
            { cat "$work/$option.$run"; fail "-D$option=OFF did not leave a program out ($run configure)"; }
    done
done

# The release is made only from a static Release build without sanitizers.
# Each build here leaves the cross-built programs out, so its release is
# always refused; what matters is whether the refusal names the build.
refusal() {
    log=$work/$1.log configure_in "$1" -DBALVINOR_CROSS=OFF "${@:2}"
    ! cmake --build "$work/$1" --target release > "$work/$1.release" 2>&1 ||
        fail "a release was made without the cross-built programs"
}
refusal static
grep -q "a static Release build" "$work/static.release" &&
    { cat "$work/static.release"; fail "the release refuses a static Release build"; }
refused=$(grep "The release needs what this build leaves out: " "$work/static.release" || true)
{ [ -n "$refused" ] && ! grep -qE ';|, ,|: ,|, *$' <<<"$refused"; } ||
    { cat "$work/static.release"; fail "the release's refusal is not a list of what it lacks"; }
# Such a build's tests hold one that says what its release lacks, skipped.
log=$work/tests.log configure_in tests -DBALVINOR_CROSS=OFF -DBALVINOR_TESTS=ON
ctest --test-dir "$work/tests" -R '^release$' -V > "$work/tests.release" 2>&1 || true
{ grep -q "SKIPPED: the release needs what this build leaves out: .*balvinor_windows" "$work/tests.release" &&
    grep -qE "[0-9]+ - release \(Skipped\)" "$work/tests.release"; } ||
    { cat "$work/tests.release"; fail "a build without its release has no skipped test that says what it lacks"; }
for build in -DBALVINOR_STATIC=OFF -DCMAKE_BUILD_TYPE=Debug -DBALVINOR_SANITIZE=ON; do
    refusal "refused$build" "$build"
    grep -q "The release needs what this build leaves out: .*a static Release build" "$work/refused$build.release" ||
        { cat "$work/refused$build.release"; fail "the release of a build with $build is not refused"; }
done

# The build machine's own Linux program is the row of the machine that the
# build's compiler makes programs for, and every other row is cross-built:
# with the compiler of the first other Linux row, that row is this build's
# and the build machine's is cross-built. With the compiler of the first
# Windows row, a machine that has no Linux row, the release stops and says
# so rather than label the program as another machine's. Without those
# compilers, or clang (outside CI), that part is left out, and the test
# ends as skipped, saying so, after everything else has passed.
other=
for i in "${!linux_machine[@]}"; do
    [ "${linux_machine[$i]}" = "${build_machine[0]}" ] && continue
    other=$i
    break
done
[ -n "$other" ] || fail "no Linux row but the build machine's"
other_row=${linux_machine[$other]} other_gxx=${linux_triplet[$other]}-g++
[ ${#windows_triplet[@]} -gt 0 ] || fail "description.sh names no Windows row"
windows=${windows_triplet[0]}-g++-posix untried=()
if { command -v "$other_gxx" && command -v "$windows"; } > /dev/null || [ "${CI:-}" = true ]; then
    log=$work/other.log configure_in other -DCMAKE_CXX_COMPILER="$(command -v "$other_gxx")"
    cmake --build "$work/other" --target help > "$work/other.targets"
    grep -qx "\.\.\. balvinor_${build_machine[0]}" "$work/other.targets" ||
        { cat "$work/other.log"; fail "built on $other_row, the ${build_machine[0]} program is not cross-built"; }
    ! grep -qx "\.\.\. balvinor_$other_row" "$work/other.targets" ||
        fail "built on $other_row, the $other_row program is cross-built too"
    refusal no-row -DCMAKE_CXX_COMPILER="$(command -v "$windows")"
    grep -q "The release needs what this build leaves out: .*a row of cmake/machines.cmake for this machine ${windows_triplet[0]}" \
        "$work/no-row.release" || { cat "$work/no-row.release"; fail "the release of a machine with no row is not refused"; }
else
    untried+=("$other_gxx and $windows")
fi
# With clang, which names a vendor in its triplet (x86_64-pc-linux-gnu),
# the build machine's row is this build's all the same.
if command -v clang++ > /dev/null || [ "${CI:-}" = true ]; then
    refusal clang -DCMAKE_CXX_COMPILER="$(command -v clang++)"
    refused=$(grep "The release needs what this build leaves out: " "$work/clang.release" || true)
    if grep -qE "a row of cmake/machines.cmake|balvinor_${build_machine[0]}(,|$)" <<<"$refused"; then
        cat "$work/clang.release"
        fail "built with clang, the build machine's program is taken for another machine's"
    fi
else
    untried+=(clang++)
fi
# Each Windows program is made as its own row says, also beside another row
# of the same triplet: the first row's, and one for a newer Windows, in a
# copy of the sources; and built alone, as the first row of its triplet.
if command -v "$windows" > /dev/null || [ "${CI:-}" = true ]; then
    "$src/tests/copy_sources.sh" "$src" "$work/rows"
    first=${windows_name[0]} newer=$((${windows_oldest[0]%%.*} + 1)).0
    second=${first}_newer
    awk -v first="$first" -v row="  \"$second ${windows_triplet[0]} ${windows_loader[0]:--} ${windows_download[0]}new $newer -\"" \
        '{ print } $1 == "\"" first { print row }' "$src/cmake/machines.cmake" > "$work/rows/cmake/machines.cmake"
    grep -qF "\"$second " "$work/rows/cmake/machines.cmake" || fail "no second Windows row was written"
    { env -u CI cmake -S "$work/rows" -B "$work/rows/build" -DBALVINOR_TESTS=OFF > "$work/rows.log" 2>&1 &&
        cmake --build "$work/rows/build" --target "balvinor_$first" "balvinor_$second" >> "$work/rows.log" 2>&1; } ||
        { cat "$work/rows.log"; fail "the Windows programs of two rows of one triplet are not built"; }
    # Configured alone from its toolchain file, the program is the first
    # row's of its triplet.
    { env -u CI cmake -S "$work/rows" -B "$work/rows/alone" -DBALVINOR_TESTS=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$work/rows/cmake/toolchains/${windows_triplet[0]}.cmake" >> "$work/rows.log" 2>&1 &&
        cmake --build "$work/rows/alone" --target balvinor >> "$work/rows.log" 2>&1; } ||
        { cat "$work/rows.log"; fail "the Windows program is not built alone from its toolchain file"; }
    for row in "build/$first:${windows_oldest[0]}" "build/$second:$newer" "alone:${windows_oldest[0]}"; do
        headers=$("${windows_triplet[0]}-objdump" -p "$work/rows/${row%%:*}/balvinor.exe")
        asks=$(awk '$1 == "MajorSubsystemVersion" { major = $2 } $1 == "MinorSubsystemVersion" { minor = $2 }
                    END { print major "." minor }' <<<"$headers")
        [ "$asks" = "${row#*:}" ] || fail "the program of ${row%%:*} asks for Windows $asks, not ${row#*:}"
    done
else
    untried+=("$windows")
fi
if [ ${#untried[@]} -gt 0 ]; then
    echo "SKIPPED: the build machine's row is not tried with ${untried[*]}: they are not installed"
    exit 77
fi
[ -s "$work/failed" ] || echo "PASSED"

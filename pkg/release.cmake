# `cmake --build build --target release` writes every download into
# build/release, from the programs this build makes and tests, as a
# maintainer publishes it: in a clone, only of a committed tree. The tests
# make their own release of the tree as it stands, changes not committed
# included, into build/tests/release (the target tests_release), which no
# one publishes from. The recipes
# are in this folder, one folder a kind of download. Each Linux program goes
# in as its own build installs it, then stripped by GNU strip of its machine
# (whatever compiler made it: clang's llvm-strip 14 cannot strip the static
# program), and a strip that fails stops the release.
#
# download(KIND NAME VALUE [INPUT] [ANOTHER_COMPILER] [BROKEN] [TOLD VARIABLE=VALUE...])
# is the one place that says what the release and the tests know of a
# download: the kind of its recipe and check (pkg/KIND), what that check is
# given (NAME=VALUE), whether the recipe is given it too (INPUT, as
# KIND:NAME=VALUE), whether another compiler than this build's made its
# program (ANOTHER_COMPILER, a label that `ctest -LE another_compiler`
# leaves out), whether pkg/check-broken breaks it (BROKEN), and what its
# check is told of its row (TOLD). Each is the global property
# release_downloads' item KIND-NAME, which also names its tests, with its
# fields in release_KIND-NAME_FIELD; release_inputs lists the inputs.
function(download kind name value)
  cmake_parse_arguments(PARSE_ARGV 3 download "INPUT;ANOTHER_COMPILER;BROKEN" "" "TOLD")
  set(id ${kind}-${name})
  set_property(GLOBAL APPEND PROPERTY release_downloads ${id})
  set_property(GLOBAL PROPERTY release_${id}_kind ${kind})
  set_property(GLOBAL PROPERTY release_${id}_check "${name}=${value}")
  set_property(GLOBAL PROPERTY release_${id}_another_compiler ${download_ANOTHER_COMPILER})
  set_property(GLOBAL PROPERTY release_${id}_broken ${download_BROKEN})
  set_property(GLOBAL PROPERTY release_${id}_told "${download_TOLD}")
  if(download_INPUT)
    set_property(GLOBAL APPEND PROPERTY release_inputs "${kind}:${name}=${value}")
  endif()
endfunction()

# Each Linux machine's tarball and .deb (the .debs are compiled by Debian's
# own build, not this one, and none is a recipe's input but through its
# profile), each Windows machine's zip, the DOS program's package, the page,
# and the checks of the Debian source package and of installing the build
# machine's .deb. pkg/check-broken breaks the build machine's tarball and
# .deb (the guards are the same on every machine), the first cross-built
# .deb (static), each ARM machine's tarball (whose code is of its ARM),
# every Windows zip, the DOS package, the page and the source package.
set(release_programs balvinor balvinor_com balvinor_web)
set(release_stage ${CMAKE_BINARY_DIR}/release-stage)
set(release_installs "")
set(release_missing "")
set(build_machine "")
set(broken_cross_deb BROKEN)
foreach(row IN LISTS linux_machines)
  linux_machine("${row}")
  string(JOIN "\n" words ${emulator})
  set(told TOLD BALVINOR_MACHINE=${machine} BALVINOR_TRIPLET=${triplet} "BALVINOR_EMULATOR=${words}")
  if(native)
    set(build_machine ${machine})
    set(folder ${CMAKE_BINARY_DIR})
    set(compiler "")
    set(broken BROKEN)
    set(broken_deb BROKEN)
    download(debian install ${debian_arch} ANOTHER_COMPILER)
  else()
    list(APPEND release_programs balvinor_${machine})
    set(folder ${CMAKE_BINARY_DIR}/${machine})
    set(compiler ANOTHER_COMPILER)
    set(broken "")
    if(machine MATCHES "^armv")
      set(broken BROKEN)
    endif()
    set(broken_deb ${broken_cross_deb})
    if(debian_arch)
      set(broken_cross_deb "")
    endif()
  endif()
  find_program(BALVINOR_STRIP_${machine} ${triplet}-strip)
  if(NOT BALVINOR_STRIP_${machine})
    unset(BALVINOR_STRIP_${machine} CACHE)
    list(APPEND release_missing ${triplet}-strip)
  endif()
  list(APPEND release_installs
    COMMAND ${CMAKE_COMMAND} --install ${folder} --prefix ${release_stage}/${machine}
    COMMAND ${BALVINOR_STRIP_${machine}} ${release_stage}/${machine}/${CMAKE_INSTALL_BINDIR}/balvinor)
  download(linux ${machine} ${release_stage}/${machine} INPUT ${compiler} ${broken} ${told})
  if(debian_arch)
    download(debian ${debian_arch} "${debian_profile}" INPUT ANOTHER_COMPILER ${broken_deb} ${told})
  endif()
endforeach()
# Where no row is the build machine's, no download could be labelled right.
if(NOT build_machine)
  list(APPEND release_missing "a row of cmake/machines.cmake for this machine ${build_triplet}")
endif()
foreach(row IN LISTS windows_machines)
  windows_machine("${row}")
  list(APPEND release_programs balvinor_${name})
  download(windows ${download} ${CMAKE_BINARY_DIR}/${name}/balvinor.exe INPUT ANOTHER_COMPILER BROKEN
           TOLD BALVINOR_MACHINE=${name} BALVINOR_TRIPLET=${triplet} BALVINOR_WINE=${loader}
                BALVINOR_OLDEST_WINDOWS=${oldest})
endforeach()
download(${dos_download} $<TARGET_FILE:balvinor_com> INPUT BROKEN)
download(${page_download} ${BALVINOR_PAGE} INPUT ANOTHER_COMPILER BROKEN)
download(debian source "" ANOTHER_COMPILER BROKEN)
get_property(release_inputs GLOBAL PROPERTY release_inputs)

foreach(program IN LISTS release_programs)
  if(NOT TARGET ${program})
    list(APPEND release_missing ${program})
  endif()
endforeach()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT BALVINOR_STATIC OR BALVINOR_SANITIZE)
  list(APPEND release_missing "a static Release build")
endif()

if(release_missing)
  string(JOIN ", " release_missing ${release_missing})
  add_custom_target(release
    COMMAND ${CMAKE_COMMAND} -E echo "The release needs what this build leaves out: ${release_missing}"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()

# release_target(NAME OUT_DIR [ENV_OPTION...]): the release into OUT_DIR,
# with pkg/release's environment changed by `cmake -E env`'s options. Only
# the tests' release takes a tree in progress, whatever the environment.
function(release_target name out)
  add_custom_target(${name}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_stage}
    ${release_installs}
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
            ${CMAKE_SOURCE_DIR}/pkg/release ${out} ${PROJECT_VERSION} ${release_inputs}
    VERBATIM USES_TERMINAL)
  add_dependencies(${name} ${release_programs})
endfunction()
set(BALVINOR_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(BALVINOR_TESTS_RELEASE_DIR ${CMAKE_BINARY_DIR}/tests/release)
release_target(release ${BALVINOR_RELEASE_DIR} --unset=BALVINOR_RELEASE_UNCOMMITTED)
release_target(tests_release ${BALVINOR_TESTS_RELEASE_DIR} BALVINOR_RELEASE_UNCOMMITTED=1)

# `cmake --build build --target release` writes every download into
# build/release, from the programs this build makes and tests: the recipes
# are in this folder, one folder a kind of download. Each Linux program goes
# in as its own build installs it, then stripped by GNU strip of its machine
# (whatever compiler made it: clang's llvm-strip 14 cannot strip the static
# program), and a strip that fails stops the release.
#
# release_inputs lists what each recipe is given, as KIND:NAME=VALUE, and
# release_checks what each check is given: every input, and the checks of
# the Debian source package and of installing the .deb of the build's own
# machine. release_environment_KIND_NAME lists what the check of a Linux or
# Windows machine's program is told of its row, as VARIABLE=VALUE;
# release_another_compiler lists the checks (as KIND_NAME) of what this
# build's compiler does not make. release_broken_inputs lists the inputs
# whose downloads pkg/check-broken breaks: the build machine's tarball and
# .deb (the guards are the same on every machine), the first cross-built
# .deb (static), each ARM machine's tarball (whose code is of its ARM),
# every Windows row, the DOS program, the page and the Debian source
# package.
set(release_programs balvinor balvinor_com balvinor_web)
set(release_inputs "")
set(release_another_compiler "")
set(release_stage ${CMAKE_BINARY_DIR}/release-stage)
set(release_installs "")
set(release_missing "")
set(install_check "")
set(build_machine "")
set(release_broken_inputs debian:source=)
set(cross_deb_broken OFF)
foreach(row IN LISTS linux_machines)
  linux_machine("${row}")
  if(native)
    set(build_machine ${machine})
    set(folder ${CMAKE_BINARY_DIR})
    set(install_check debian:install=${debian_arch})
    list(APPEND release_broken_inputs linux:${machine}=${release_stage}/${machine}
                                      debian:${debian_arch}=${debian_profile})
  else()
    list(APPEND release_programs balvinor_${machine})
    set(folder ${CMAKE_BINARY_DIR}/${machine})
    list(APPEND release_another_compiler linux_${machine})
    if(machine MATCHES "^armv")
      list(APPEND release_broken_inputs linux:${machine}=${release_stage}/${machine})
    endif()
    if(debian_arch AND NOT cross_deb_broken)
      set(cross_deb_broken ON)
      list(APPEND release_broken_inputs debian:${debian_arch}=${debian_profile})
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
  list(APPEND release_inputs linux:${machine}=${release_stage}/${machine})
  set(inputs linux_${machine})
  if(debian_arch)
    list(APPEND release_inputs debian:${debian_arch}=${debian_profile})
    list(APPEND inputs debian_${debian_arch})
  endif()
  string(JOIN "\n" words ${emulator})
  foreach(input IN LISTS inputs)
    set(release_environment_${input} BALVINOR_MACHINE=${machine} BALVINOR_TRIPLET=${triplet}
        "BALVINOR_EMULATOR=${words}")
  endforeach()
endforeach()
# Where no row is the build machine's, no download could be labelled right.
if(NOT build_machine)
  list(APPEND release_missing "a row of cmake/machines.cmake for this machine ${build_triplet}")
endif()
foreach(row IN LISTS windows_machines)
  windows_machine("${row}")
  list(APPEND release_programs balvinor_${name})
  list(APPEND release_inputs windows:${download}=${CMAKE_BINARY_DIR}/${name}/balvinor.exe)
  list(APPEND release_another_compiler windows_${download})
  set(release_environment_windows_${download} BALVINOR_MACHINE=${name} BALVINOR_TRIPLET=${triplet}
      BALVINOR_WINE=${loader} BALVINOR_OLDEST_WINDOWS=${oldest})
endforeach()
list(APPEND release_inputs ${dos_download}=$<TARGET_FILE:balvinor_com>
                           ${page_download}=${BALVINOR_PAGE})
foreach(input IN LISTS release_inputs)
  if(input MATCHES "^(windows|freedos|page):")
    list(APPEND release_broken_inputs ${input})
  endif()
endforeach()
string(REPLACE ":" "_" page_check ${page_download})
list(APPEND release_another_compiler ${page_check})
set(release_checks ${release_inputs} debian:source= ${install_check})
# The .debs are compiled by Debian's own build, not this one.
foreach(input IN LISTS release_checks)
  if(input MATCHES "^debian:([^=]*)=")
    list(APPEND release_another_compiler debian_${CMAKE_MATCH_1})
  endif()
endforeach()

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

set(BALVINOR_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
add_custom_target(release
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_stage}
  ${release_installs}
  COMMAND ${CMAKE_SOURCE_DIR}/pkg/release ${BALVINOR_RELEASE_DIR} ${PROJECT_VERSION} ${release_inputs}
  VERBATIM USES_TERMINAL)
add_dependencies(release ${release_programs})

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
# machine. For a check of a Linux machine's program, release_machine_KIND_NAME
# names the machine and release_emulator_KIND_NAME gives the words that run
# its program here; release_another_compiler lists the checks (as KIND_NAME)
# of what this build's compiler does not make.
set(release_programs balvinor balvinor_windows balvinor_windows32 balvinor_com balvinor_web)
set(release_inputs "")
set(release_another_compiler "")
set(release_stage ${CMAKE_BINARY_DIR}/release-stage)
set(release_installs "")
set(release_missing "")
foreach(row IN LISTS linux_machines)
  linux_machine("${row}")
  if(toolchain)
    list(APPEND release_programs balvinor_${machine})
    set(folder ${CMAKE_BINARY_DIR}/${machine})
    set(strip ${toolchain}-strip)
  else()
    set(folder ${CMAKE_BINARY_DIR})
    set(strip strip)
  endif()
  find_program(BALVINOR_STRIP_${machine} ${strip})
  if(NOT BALVINOR_STRIP_${machine})
    unset(BALVINOR_STRIP_${machine} CACHE)
    list(APPEND release_missing ${strip})
  endif()
  list(APPEND release_installs
    COMMAND ${CMAKE_COMMAND} --install ${folder} --prefix ${release_stage}/${machine}
    COMMAND ${BALVINOR_STRIP_${machine}} ${release_stage}/${machine}/${CMAKE_INSTALL_BINDIR}/balvinor)
  list(APPEND release_inputs linux:${machine}=${release_stage}/${machine})
  set(inputs linux_${machine})
  if(debian_arch)
    list(APPEND release_inputs debian:${debian_arch}=${debian_profile})
    list(APPEND inputs debian_${debian_arch})
    if(NOT toolchain)
      set(install_check debian:install=${debian_arch})
    endif()
  endif()
  foreach(input IN LISTS inputs)
    set(release_machine_${input} ${machine})
    set(release_emulator_${input} ${emulator})
  endforeach()
  if(toolchain)
    list(APPEND release_another_compiler linux_${machine})
  endif()
endforeach()
list(APPEND release_inputs windows:win64=${BALVINOR_EXE} windows:win32=${BALVINOR_EXE32}
                           freedos:dos=$<TARGET_FILE:balvinor_com> page:html=${BALVINOR_PAGE})
set(release_checks ${release_inputs} debian:source= ${install_check})
# The checks of programs that another compiler than this build's makes: the
# cross-built ones', and the .debs', which Debian's own build compiles.
list(APPEND release_another_compiler windows_win64 windows_win32 page_html)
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

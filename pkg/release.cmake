# `cmake --build build --target release` writes every download into
# build/release, from the programs this build makes and tests: the recipes
# are in this folder, one a kind of download.
set(release_programs balvinor balvinor_aarch64 balvinor_armv6 balvinor_i686 balvinor_riscv64
                     balvinor_windows balvinor_windows32 balvinor_com balvinor_web)
set(release_missing)
foreach(program IN LISTS release_programs)
  if(NOT TARGET ${program})
    list(APPEND release_missing ${program})
  endif()
endforeach()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT BALVINOR_STATIC OR BALVINOR_SANITIZE)
  list(APPEND release_missing "a static Release build")
endif()

if(release_missing)
  add_custom_target(release
    COMMAND ${CMAKE_COMMAND} -E echo "The release needs what this build leaves out: ${release_missing}"
    COMMAND ${CMAKE_COMMAND} -E false)
  return()
endif()

set(BALVINOR_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
add_custom_target(release
  COMMAND ${CMAKE_SOURCE_DIR}/pkg/release ${BALVINOR_RELEASE_DIR} ${PROJECT_VERSION}
          ${BALVINOR_EXE} ${BALVINOR_EXE32} $<TARGET_FILE:balvinor_com> ${BALVINOR_PAGE}
          x86_64=$<TARGET_FILE:balvinor> ${BALVINOR_LINUX_PROGRAMS}
  VERBATIM USES_TERMINAL)
add_dependencies(release ${release_programs})

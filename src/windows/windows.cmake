# balvinor.exe: one file with no runtime DLLs, UTF-16 at every call into
# Windows, with the version in its manifest and its version resource; and
# the helpers of its tests.
set(platform_dir ${CMAKE_CURRENT_LIST_DIR})
set(file_sources ${platform_dir}/platform.cc ${platform_dir}/wide.cc)
set(platform_sources ${file_sources} ${platform_dir}/start.cc ${platform_dir}/print.cc)
include(${CMAKE_SOURCE_DIR}/cmake/program.cmake)

enable_language(RC)
math(EXPR version_major "${PROJECT_VERSION_MAJOR}")
math(EXPR version_minor "${PROJECT_VERSION_MINOR}")
foreach(template balvinor.manifest balvinor.rc)
  fill_template(${platform_dir}/${template}.in ${CMAKE_BINARY_DIR}/${template}
                PROJECT_VERSION=${PROJECT_VERSION} VERSION_MAJOR=${version_major}
                VERSION_MINOR=${version_minor})
endforeach()
# The resource compiler is windres, which hands its preprocessor a command
# line through the shell and quotes no apostrophe in it: a folder like
# o'neil breaks it. It is run in the build folder on the bare file names,
# with no include folder beyond its own.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/balvinor.res.o
  COMMAND ${CMAKE_RC_COMPILER} -O coff balvinor.rc balvinor.res.o
  DEPENDS ${CMAKE_BINARY_DIR}/balvinor.rc ${CMAKE_BINARY_DIR}/balvinor.manifest
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
target_sources(balvinor PRIVATE ${CMAKE_BINARY_DIR}/balvinor.res.o)
# mingw-w64's own printf knows %llu on every Windows version.
target_compile_definitions(program_settings INTERFACE __USE_MINGW_ANSI_STDIO=1)
# No time stamp in the PE header and no symbols, so that two builds of the
# same sources give the same bytes; wmain, for the command line in UTF-16.
target_link_options(balvinor PRIVATE -static -s -Wl,--no-insert-timestamp -municode)
# The oldest Windows of the machine's row (XP, 5.1, for 32-bit; XP x64,
# 5.2, for 64-bit): the headers declare nothing newer, so that a newer
# function fails the build, and the PE header asks for no newer system.
# The build of the table's row is told it (BALVINOR_OLDEST_WINDOWS); built
# alone, it is the first row's of the toolchain's triplet.
if(NOT DEFINED BALVINOR_OLDEST_WINDOWS)
  include(${CMAKE_SOURCE_DIR}/cmake/machines.cmake)
  foreach(row IN LISTS windows_machines)
    windows_machine("${row}")
    if(triplet STREQUAL BALVINOR_TRIPLET)
      set(BALVINOR_OLDEST_WINDOWS "${oldest}")
      break()
    endif()
  endforeach()
  if(NOT DEFINED BALVINOR_OLDEST_WINDOWS)
    message(FATAL_ERROR "No Windows row of cmake/machines.cmake is of ${BALVINOR_TRIPLET}")
  endif()
endif()
if(BALVINOR_OLDEST_WINDOWS)
  string(REPLACE "." ";" oldest ${BALVINOR_OLDEST_WINDOWS})
  list(GET oldest 0 major)
  list(GET oldest 1 minor)
  math(EXPR winnt "${major} << 8 | ${minor}" OUTPUT_FORMAT HEXADECIMAL)
  target_compile_definitions(program_settings INTERFACE _WIN32_WINNT=${winnt} WINVER=${winnt})
  target_link_options(balvinor PRIVATE -Wl,--major-subsystem-version,${major}
                      -Wl,--minor-subsystem-version,${minor} -Wl,--major-os-version,${major}
                      -Wl,--minor-os-version,${minor})
endif()

if(BALVINOR_PROBES)
  target_link_options(lookup_probe PRIVATE -static)
  add_executable(launch ${CMAKE_SOURCE_DIR}/tests/probe/launch.cc)
  target_link_libraries(launch PRIVATE program_settings)
  target_link_options(launch PRIVATE -static -municode)
endif()

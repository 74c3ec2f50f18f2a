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
configure_file(${CMAKE_CURRENT_LIST_DIR}/balvinor.manifest.in ${CMAKE_BINARY_DIR}/balvinor.manifest @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/balvinor.rc.in ${CMAKE_BINARY_DIR}/balvinor.rc @ONLY)
target_sources(balvinor PRIVATE ${CMAKE_BINARY_DIR}/balvinor.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/balvinor.rc PROPERTIES
                            OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/balvinor.manifest)
# mingw-w64's own printf knows %llu on every Windows version.
target_compile_definitions(program_settings INTERFACE __USE_MINGW_ANSI_STDIO=1)
# No time stamp in the PE header and no symbols, so that two builds of the
# same sources give the same bytes; wmain, for the command line in UTF-16.
target_link_options(balvinor PRIVATE -static -s -Wl,--no-insert-timestamp -municode)
# The 32-bit program runs on Windows XP and later: the headers declare
# nothing newer, so that a newer function fails the build, and the PE header
# asks for no newer system.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  target_compile_definitions(program_settings INTERFACE _WIN32_WINNT=0x0501 WINVER=0x0501)
  target_link_options(balvinor PRIVATE -Wl,--major-subsystem-version,5
                      -Wl,--minor-subsystem-version,1 -Wl,--major-os-version,5
                      -Wl,--minor-os-version,1)
endif()

if(BALVINOR_PROBES)
  target_link_options(lookup_probe PRIVATE -static)
  add_executable(launch ${CMAKE_SOURCE_DIR}/tests/probe/launch.cc)
  target_link_libraries(launch PRIVATE program_settings)
  target_link_options(launch PRIVATE -static -municode)
endif()

# balvinor, the POSIX program: by default one static file, which runs on
# any Linux.
set(platform_dir ${CMAKE_CURRENT_LIST_DIR})
set(file_sources ${platform_dir}/platform.cc)
set(platform_sources ${file_sources} ${platform_dir}/start.cc ${platform_dir}/print.cc)
include(${CMAKE_SOURCE_DIR}/cmake/program.cmake)

target_compile_definitions(program_settings INTERFACE _FILE_OFFSET_BITS=64)
# Other systems (macOS) cannot link statically.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(static_default ON)
else()
  set(static_default OFF)
endif()
option(BALVINOR_STATIC "Link the program statically (one file for any Linux)" ${static_default})
if(BALVINOR_STATIC AND NOT BALVINOR_SANITIZE)
  target_link_options(balvinor PRIVATE -static)
endif()

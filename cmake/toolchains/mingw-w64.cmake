# Cross-building balvinor.exe with mingw-w64 (Debian: g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake
# mingw-w64-i686.cmake makes the 32-bit one through this file.
if(NOT mingw_processor)
  set(mingw_processor x86_64)
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(BALVINOR_PLATFORM windows)
set(CMAKE_SYSTEM_PROCESSOR ${mingw_processor})
set(CMAKE_CXX_COMPILER ${mingw_processor}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_processor}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_processor}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

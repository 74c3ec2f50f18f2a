# Cross-building the 32-bit balvinor.exe, for Windows XP and later, with
# mingw-w64 (Debian: g++-mingw-w64-i686-posix):
#   cmake -S . -B build-windows32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-w64-mingw32.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../windows-cross.cmake)

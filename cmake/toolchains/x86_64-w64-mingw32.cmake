# Cross-building the 64-bit balvinor.exe with mingw-w64
# (Debian: g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../windows-cross.cmake)

# Cross-building the Linux program for 64-bit x86 on another machine
# (Debian: g++-x86-64-linux-gnu); on an x86_64 machine the build's own
# compiler makes it.
#   cmake -S . -B build-x86_64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-linux-gnu.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)

# Cross-building the Linux program for 64-bit ARM (Debian: g++-aarch64-linux-gnu):
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# Its tests run in the main build, under qemu; a build of its own has no
# GoogleTest for aarch64.
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)

# Cross-building the Linux program for 32-bit x86, a Pentium Pro or later
# (Debian: g++-i686-linux-gnu):
#   cmake -S . -B build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)

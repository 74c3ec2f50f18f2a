# Cross-building the Linux program for 64-bit ARM (Debian: g++-aarch64-linux-gnu):
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# With -DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64-static the tests run too.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(linux_triplet aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)

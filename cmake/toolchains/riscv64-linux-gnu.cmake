# Cross-building the Linux program for 64-bit RISC-V (Debian: g++-riscv64-linux-gnu):
#   cmake -S . -B build-riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/riscv64-linux-gnu.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)

# Cross-building the 32-bit ARM Linux program that runs on every Raspberry
# Pi, the ARMv6 Pi Zero and Pi 1 included, and on any ARM board with a
# 32-bit system (Debian: g++-arm-linux-gnueabi). It is built against
# Debian's armel libraries, which are ARMv5 code (armhf's are ARMv7), and
# linked statically, so that it needs no float ABI of the system.
#   cmake -S . -B build-arm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)

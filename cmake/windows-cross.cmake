# What every cross build of balvinor.exe shares: Debian's mingw-w64 g++ for
# the triplet that names the toolchain file including this one
# (toolchains/TRIPLET.cmake), with POSIX threads, and its Windows headers
# and libraries in /usr/TRIPLET. Built alone, the triplet also finds the
# first row of cmake/machines.cmake of that triplet, which says the oldest
# Windows it runs on.
get_filename_component(BALVINOR_TRIPLET "${CMAKE_PARENT_LIST_FILE}" NAME_WE)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${BALVINOR_TRIPLET})
set(CMAKE_SYSTEM_NAME Windows)
set(BALVINOR_PLATFORM windows)
set(CMAKE_CXX_COMPILER ${BALVINOR_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BALVINOR_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${BALVINOR_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

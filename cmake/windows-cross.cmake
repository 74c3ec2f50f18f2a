# What every cross build of balvinor.exe shares: Debian's mingw-w64 g++ for
# the triplet that names the toolchain file including this one
# (toolchains/TRIPLET.cmake), with POSIX threads, and its Windows headers
# and libraries in /usr/TRIPLET. The triplet also finds the machine's row
# of cmake/machines.cmake, which says the oldest Windows it runs on.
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

# What every cross build of the Linux program shares: Debian's cross g++ for
# the triplet that names the toolchain file including this one
# (toolchains/TRIPLET.cmake), and the target's own libraries and headers in
# /usr/TRIPLET. The processor is the triplet's first word, as the compiler
# names it (arm for every 32-bit ARM).
get_filename_component(linux_triplet "${CMAKE_PARENT_LIST_FILE}" NAME_WE)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${linux_triplet})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${linux_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${linux_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

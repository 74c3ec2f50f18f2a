# What every cross build of the Linux program shares: Debian's cross g++ for
# the triplet that the including file sets in linux_triplet, and the target's
# own libraries and headers in /usr/TRIPLET. The files beside this one name
# each machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${linux_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${linux_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The programs for other systems, each cross-built in a folder of its own
# where its compiler is installed.
include(ExternalProject)

macro(cross_build option compiler toolchain folder what)
  find_program(${option}_CXX ${compiler})
  optional_program(${option} "${${option}_CXX}" "${what}" "there is no ${compiler}")
  if(${option})
    ExternalProject_Add(balvinor_${folder}
      SOURCE_DIR ${CMAKE_SOURCE_DIR}
      BINARY_DIR ${CMAKE_BINARY_DIR}/${folder}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/${toolchain}
                 -DCMAKE_BUILD_TYPE=Release -DBALVINOR_TESTS=OFF -DBALVINOR_PROBES=ON
                 -DBALVINOR_WERROR=${BALVINOR_WERROR}
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON)
  endif()
endmacro()

cross_build(BALVINOR_WINDOWS x86_64-w64-mingw32-g++-posix mingw-w64.cmake windows
            "the 64-bit Windows program")
if(BALVINOR_WINDOWS)
  set(BALVINOR_EXE ${CMAKE_BINARY_DIR}/windows/balvinor.exe)
endif()
cross_build(BALVINOR_WINDOWS32 i686-w64-mingw32-g++-posix mingw-w64-i686.cmake windows32
            "the 32-bit Windows program")
if(BALVINOR_WINDOWS32)
  set(BALVINOR_EXE32 ${CMAKE_BINARY_DIR}/windows32/balvinor.exe)
endif()
cross_build(BALVINOR_AARCH64 aarch64-linux-gnu-g++ aarch64-linux-gnu.cmake aarch64
            "the aarch64 Linux program")
if(BALVINOR_AARCH64)
  set(BALVINOR_AARCH64_PROGRAM ${CMAKE_BINARY_DIR}/aarch64/balvinor)
endif()

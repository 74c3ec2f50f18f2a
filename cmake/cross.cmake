# The programs for other systems, each cross-built in a folder of its own
# where its compiler is installed.
include(ExternalProject)
include(${CMAKE_CURRENT_LIST_DIR}/machines.cmake)

# cross_build(OPTION COMPILER TOOLCHAIN FOLDER WHAT WHY_NOT [-DNAME=VALUE...]):
# COMPILER is the compiler found for it, or empty; TOOLCHAIN a file in
# cmake/toolchains; the rest is what the build is told besides.
# BALVINOR_CROSS_PROGRAMS lists WHAT of every one, built or not.
function(cross_build option compiler toolchain folder what why_not)
  set_property(GLOBAL APPEND PROPERTY BALVINOR_CROSS_PROGRAMS "${what}")
  if(NOT BALVINOR_CROSS)
    message(STATUS "${what} left out: BALVINOR_CROSS is set OFF")
    set(${option} OFF PARENT_SCOPE)
    return()
  endif()
  optional_program(${option} "${compiler}" "${what}" "${why_not}")
  set(${option} ${${option}} PARENT_SCOPE)
  set(toolchain_file ${CMAKE_SOURCE_DIR}/cmake/toolchains/${toolchain})
  if(${option})
    ExternalProject_Add(balvinor_${folder}
      SOURCE_DIR ${CMAKE_SOURCE_DIR}
      BINARY_DIR ${CMAKE_BINARY_DIR}/${folder}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${toolchain_file}
                 -DCMAKE_CXX_COMPILER=${compiler} -DCMAKE_BUILD_TYPE=Release
                 -DBALVINOR_TESTS=OFF -DBALVINOR_PROBES=ON -DBALVINOR_WERROR=${BALVINOR_WERROR}
                 ${ARGN}
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON)
  endif()
endfunction()

# A cross compiler by its Debian name; found again at every configure while
# it is missing.
macro(cross_build_with option compiler toolchain folder what)
  find_program(${option}_CXX ${compiler})
  if(NOT ${option}_CXX)
    set(${option}_CXX "")
  endif()
  cross_build(${option} "${${option}_CXX}" ${toolchain} ${folder} "${what}"
              "there is no ${compiler}" ${ARGN})
endmacro()

# Each Windows machine of the table, built in the folder of its row's name
# and told the oldest Windows it runs on, the one fact of its row that the
# build needs.
foreach(row IN LISTS windows_machines)
  windows_machine("${row}")
  string(TOUPPER ${name} option)
  string(REGEX MATCH "^[^-]+" processor ${triplet})
  cross_build_with(BALVINOR_${option} ${triplet}-g++-posix ${triplet}.cmake ${name}
                   "the ${processor} Windows program" -DBALVINOR_OLDEST_WINDOWS=${oldest})
endforeach()

# The static Linux program of each machine of the table but the build
# machine's own, built in the folder of the machine's name.
foreach(row IN LISTS linux_machines)
  linux_machine("${row}")
  if(NOT native)
    string(TOUPPER ${machine} option)
    cross_build_with(BALVINOR_${option} ${triplet}-g++ ${triplet}.cmake ${machine}
                     "the ${machine} Linux program")
  endif()
endforeach()

# The web page takes any clang that makes and links WebAssembly, whatever
# its release: clang++ or Debian's clang++-N, tried for what it does.
set(wasm_cxx "")
if(BALVINOR_CROSS)
  set(wasm_names clang++)
  string(REPLACE ":" ";" path_folders "$ENV{PATH}")
  foreach(folder IN LISTS path_folders)
    file(GLOB versioned RELATIVE "${folder}" "${folder}/clang++-[0-9]*")
    list(APPEND wasm_names ${versioned})
  endforeach()
  list(REMOVE_DUPLICATES wasm_names)
  foreach(name IN LISTS wasm_names)
    unset(candidate CACHE)
    find_program(candidate ${name})
    if(NOT candidate)
      continue()
    endif()
    execute_process(COMMAND ${candidate} --target=wasm32 -ffreestanding -nostdlib -Wl,--no-entry
                            -x c++ -o ${CMAKE_BINARY_DIR}/CMakeFiles/wasm-check.wasm -
                    INPUT_FILE /dev/null RESULT_VARIABLE wasm_result OUTPUT_QUIET ERROR_QUIET)
    if(wasm_result EQUAL 0)
      set(wasm_cxx ${candidate})
      break()
    endif()
  endforeach()
  unset(candidate CACHE)
endif()
cross_build(BALVINOR_WEB "${wasm_cxx}" wasm32.cmake web balvinor.html
            "there is no clang that makes and links WebAssembly (clang with lld)")
if(BALVINOR_WEB)
  set(BALVINOR_PAGE ${CMAKE_BINARY_DIR}/web/balvinor.html)
endif()

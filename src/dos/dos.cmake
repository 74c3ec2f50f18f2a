# BALVINOR.COM, the MS-DOS program: a 16-bit real-mode .COM file made by the
# host compiler, freestanding, with the small runtime in this folder and in
# src/freestanding.
# -mregparm=3 passes the first three arguments in EAX, EDX and ECX (start.S
# relies on it); nothing here needs the stack aligned beyond four bytes, and
# no loop may become a call of memset or memcpy, which are themselves loops.
set(dos_flags -m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti -fno-pic
              -fno-asynchronous-unwind-tables -fno-stack-protector -Os -mregparm=3
              -fomit-frame-pointer -ffunction-sections -fdata-sections)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # -ffreestanding already keeps clang from making library calls of loops.
  list(APPEND dos_flags -mstack-alignment=4)
else()
  list(APPEND dos_flags -fno-tree-loop-distribute-patterns -mpreferred-stack-boundary=2)
  set(dos_link_flags -no-pie)
endif()

include(CheckCXXSourceCompiles)
# A compiler that could not is asked again, since it may have been changed.
if(NOT BALVINOR_CAN_MAKE_16BIT)
  unset(BALVINOR_CAN_MAKE_16BIT CACHE)
endif()
set(CMAKE_REQUIRED_FLAGS "-m16 -march=i386 -ffreestanding")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
check_cxx_source_compiles("#include <stdint.h>\nuint32_t f(uint32_t x) { return x / 10; }"
                          BALVINOR_CAN_MAKE_16BIT)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_TRY_COMPILE_TARGET_TYPE)

optional_program(BALVINOR_DOS "${BALVINOR_CAN_MAKE_16BIT}" BALVINOR.COM
                 "${CMAKE_CXX_COMPILER} cannot make 16-bit i386 code")
if(NOT BALVINOR_DOS)
  return()
endif()

enable_language(ASM)
set(dos_dir ${CMAKE_CURRENT_LIST_DIR})
set(freestanding_dir ${CMAKE_SOURCE_DIR}/src/freestanding)
add_executable(balvinor_com ${front_end_source} ${identification_sources}
  ${dos_dir}/start.S ${dos_dir}/command_tail.cc ${dos_dir}/platform.cc
  ${freestanding_dir}/print.cc ${freestanding_dir}/string.cc)
set_target_properties(balvinor_com PROPERTIES OUTPUT_NAME BALVINOR SUFFIX .COM
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} LINK_DEPENDS ${dos_dir}/balvinor.ld)
# Its file, for the release, which names it before the build makes it.
set(dos_program ${CMAKE_BINARY_DIR}/BALVINOR.COM)
# The runtime's own string.h comes before any other.
target_include_directories(balvinor_com BEFORE PRIVATE ${freestanding_dir}/include
                           ${freestanding_dir} ${dos_dir} src)
target_compile_options(balvinor_com PRIVATE ${warnings} ${dos_flags})
target_link_options(balvinor_com PRIVATE -m16 -nostdlib -static ${dos_link_flags}
                    -Wl,--build-id=none -Wl,--gc-sections -Wl,-T,${dos_dir}/balvinor.ld
                    -Wl,-Map=${CMAKE_BINARY_DIR}/BALVINOR.map)

# Every program Balvinor is built as: a row for each Linux and each Windows
# machine, and the DOS program and the web page, each with its download.
# The cross builds, their tests, the lint, the release and its checks all
# follow from here.

# The Linux machines, one row each: the name of the machine in the downloads,
# which a user matches to what `uname -m` says (mostly the same; armv6 is the
# oldest ARM that its program runs on, and serves every armv6l, armv7l and
# armv8l); Debian's triplet of the machine (its compiler TRIPLET-g++, its
# toolchain file cmake/toolchains/TRIPLET.cmake, whose CMAKE_SYSTEM_PROCESSOR
# is the triplet's first word); the qemu user-mode emulator that runs its
# tests on another machine, and the processor it emulates ("-" for its
# default); Debian's name of the architecture ("-" for a machine with no
# .deb of its own), and the build profile of its .deb. The row whose triplet
# is the build machine's own is built by this build; every other is
# cross-built.
set(linux_machines
  # machine  triplet            emulator             cpu      Debian   profile
  "x86_64    x86_64-linux-gnu   qemu-x86_64-static   -        amd64    -"
  "aarch64   aarch64-linux-gnu  qemu-aarch64-static  -        arm64    -"
  # On the Raspberry Pi 1's processor, where any ARMv7 instruction faults;
  # for armhf, the ARMv6 program, which runs on Raspberry Pi OS too.
  "armv6     arm-linux-gnueabi  qemu-arm-static      arm1176  armhf    pkg.balvinor.armv6"
  "i686      i686-linux-gnu     qemu-i386-static     -        i386     -"
  "riscv64   riscv64-linux-gnu  qemu-riscv64-static  -        riscv64  -"
)

# The Windows machines, one row each: the name of its build (its folder,
# its test suite and its option BALVINOR_NAME); mingw-w64's triplet
# (its compiler TRIPLET-g++-posix, its toolchain file
# cmake/toolchains/TRIPLET.cmake); the Wine loader that runs it; the name of
# its download; and the oldest Windows it runs on, as the version that the
# PE header asks for ("-" for what the linker asks by default), which
# pkg/windows/imports-VERSION lists the functions of.
set(windows_machines
  # name     triplet             Wine loader           download  oldest
  "windows   x86_64-w64-mingw32  /usr/lib/wine/wine64  win64     -"
  "windows32 i686-w64-mingw32    wine                  win32     5.1"
)

# The DOS program and the web page, as the release takes them: the recipe's
# kind and the name of the download.
set(dos_download freedos:dos)
set(page_download page:html)

# The triplet of the machine that this build's compiler makes programs
# for, as Debian's g++ names it: clang's vendor (x86_64-pc-linux-gnu) is
# dropped. (The library folder's name is not it: i386-linux-gnu for i686.)
set(build_triplet "")
if(NOT CMAKE_CROSSCOMPILING)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE build_triplet
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX REPLACE "^([^-]+)-[^-]+-([^-]+-[^-]+)$" "\\1-\\2" build_triplet "${build_triplet}")
endif()

# linux_machine(ROW): sets machine, triplet, emulator (a list of words),
# debian_arch and debian_profile (empty for none), and native (whether
# the row is the build machine's own) from a row of the table.
macro(linux_machine row)
  string(REGEX REPLACE " +" ";" _fields "${row}")
  list(GET _fields 0 machine)
  list(GET _fields 1 triplet)
  list(GET _fields 2 emulator)
  list(GET _fields 3 _cpu)
  list(GET _fields 4 debian_arch)
  list(GET _fields 5 debian_profile)
  foreach(_field debian_arch debian_profile)
    if(${_field} STREQUAL "-")
      set(${_field} "")
    endif()
  endforeach()
  if(NOT _cpu STREQUAL "-")
    list(APPEND emulator -cpu ${_cpu})
  endif()
  if(triplet STREQUAL build_triplet)
    set(native ON)
    set(emulator "")
  else()
    set(native OFF)
  endif()
endmacro()

# windows_machine(ROW): sets name, triplet, loader, download and oldest
# (empty for the linker's default) from a row of the table.
macro(windows_machine row)
  string(REGEX REPLACE " +" ";" _fields "${row}")
  list(GET _fields 0 name)
  list(GET _fields 1 triplet)
  list(GET _fields 2 loader)
  list(GET _fields 3 download)
  list(GET _fields 4 oldest)
  if(oldest STREQUAL "-")
    set(oldest "")
  endif()
endmacro()

# Every program Balvinor is built as: a row for each Linux and each Windows
# machine, and the DOS program and the web page, each with its download.
# The cross builds, their tests, the lint, the release and its checks all
# follow from here.

# The Linux machines, one row each ("-" for none):
# - machine: its name in the downloads, which a user matches to `uname -m`;
# - triplet: Debian's, which names its compiler (TRIPLET-g++) and its
#   toolchain file (cmake/toolchains/TRIPLET.cmake); the triplet's first
#   word is its CMAKE_SYSTEM_PROCESSOR;
# - emulator, cpu: the qemu that runs its tests on another machine, and the
#   processor that qemu emulates;
# - Debian, profile: the architecture of its .deb, and the .deb's build
#   profile;
# - ARM: the oldest ARM architecture its program must run on (6: ARMv6, as
#   the ARM1176 of the Raspberry Pi 1 has it), whose check sees no newer
#   ARM's code in it and its emulator fault on ARMv7 code;
# - broken: which of its downloads pkg/check-broken breaks, tarball or deb
#   (both joined by +), beyond the build machine's own, which it always
#   breaks (the guards are the same for every machine, but for a static
#   .deb's and an ARM program's).
# The row of the machine that this build's compiler makes programs for is
# built here; every other row is cross-built.
set(linux_machines
  # machine  triplet            emulator             cpu      Debian   profile             ARM  broken
  "x86_64    x86_64-linux-gnu   qemu-x86_64-static   -        amd64    -                   -    deb"
  "aarch64   aarch64-linux-gnu  qemu-aarch64-static  -        arm64    -                   -    deb"
  # On the Raspberry Pi 1's processor, where any ARMv7 instruction faults;
  # for armhf, the ARMv6 program, which runs on Raspberry Pi OS too.
  "armv6     arm-linux-gnueabi  qemu-arm-static      arm1176  armhf    pkg.balvinor.armv6  6    tarball"
  "i686      i686-linux-gnu     qemu-i386-static     -        i386     -                   -    -"
  "riscv64   riscv64-linux-gnu  qemu-riscv64-static  -        riscv64  -                   -    -"
)

# The Windows machines, one row each ("-" for none):
# - name: its build's folder, test suite and option (BALVINOR_NAME);
# - triplet: mingw-w64's, which names its compiler (TRIPLET-g++-posix) and
#   its toolchain file;
# - Wine loader: what runs it here (with 32-bit Wine installed, `wine` is
#   the 32-bit loader, and Debian keeps the 64-bit one off the PATH);
# - download: the name of its zip;
# - oldest: the oldest Windows it runs on, the version its PE header asks
#   for; pkg/windows/imports-VERSION lists the functions that each Windows
#   adds to the older ones (5.2: XP x64, the first 64-bit Windows);
# - broken: whether pkg/check-broken breaks its zip (zip) and runs the
#   Windows suite on it (zip+suite: the suite takes Wine's start-up and is
#   the same for every row, so one row is enough).
set(windows_machines
  # name     triplet             Wine loader           download  oldest  broken
  "windows   x86_64-w64-mingw32  /usr/lib/wine/wine64  win64     5.2     zip+suite"
  "windows32 i686-w64-mingw32    wine                  win32     5.1     zip"
)

# The DOS program and the web page, as the release takes them: the recipe's
# kind and the name of the download.
set(dos_download freedos dos)
set(page_download page html)

# The triplet of the machine that this build's compiler makes programs
# for, as Debian's g++ names it: clang's vendor (x86_64-pc-linux-gnu) is
# dropped. (The library folder's name is not it: i386-linux-gnu for i686.)
set(build_triplet "")
if(NOT CMAKE_CROSSCOMPILING)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE build_triplet
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX REPLACE "^([^-]+)-[^-]+-([^-]+-[^-]+)$" "\\1-\\2" build_triplet "${build_triplet}")
endif()

# row_fields(ROW NAME...): sets each NAME to the row's next field, empty
# for "-".
macro(row_fields row)
  string(REGEX REPLACE " +" ";" _fields "${row}")
  list(LENGTH _fields _count)
  set(_names ${ARGN})
  list(LENGTH _names _columns)
  if(NOT _count EQUAL _columns)
    message(FATAL_ERROR "The row \"${row}\" of cmake/machines.cmake has ${_count} fields, not ${_columns}")
  endif()
  set(_field 0)
  foreach(_name ${ARGN})
    list(GET _fields ${_field} ${_name})
    if(${_name} STREQUAL "-")
      set(${_name} "")
    endif()
    math(EXPR _field "${_field} + 1")
  endforeach()
endmacro()

# The columns of each table, as the macros below name their fields.
set(linux_columns machine triplet emulator cpu debian_arch debian_profile arm broken)
set(windows_columns name triplet loader download oldest broken)

# linux_machine(ROW): sets each column's field (emulator as a list of words
# with its cpu, broken as a list) and native (whether the row is the build
# machine's own) from a row of the table.
macro(linux_machine row)
  row_fields("${row}" ${linux_columns})
  string(REPLACE "+" ";" broken "${broken}")
  if(cpu)
    list(APPEND emulator -cpu ${cpu})
  endif()
  if(triplet STREQUAL build_triplet)
    set(native ON)
    set(emulator "")
  else()
    set(native OFF)
  endif()
endmacro()

# windows_machine(ROW): sets each column's field (broken as a list) from a
# row of the table.
macro(windows_machine row)
  row_fields("${row}" ${windows_columns})
  string(REPLACE "+" ";" broken "${broken}")
endmacro()

# Every program Balvinor is built as: a row for each Linux and each Windows
# machine, and the DOS program and the web page, each with its download.
# The cross builds, their tests, the lint, the release and its checks all
# follow from here.

# The Linux machines, one row each ("-" for none):
# - machine: its name in the downloads, which a user matches to `uname -m`
#   (armv6 is the oldest ARM its program runs on, and serves armv6l, armv7l
#   and armv8l alike);
# - triplet: Debian's, which names its compiler (TRIPLET-g++) and its
#   toolchain file (cmake/toolchains/TRIPLET.cmake); the triplet's first
#   word is its CMAKE_SYSTEM_PROCESSOR;
# - emulator, cpu: the qemu that runs its tests on another machine, and the
#   processor that qemu emulates;
# - Debian, profile: the architecture of its .deb, and the .deb's build
#   profile.
# The row of the machine that this build's compiler makes programs for is
# built here; every other row is cross-built.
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

# The Windows machines, one row each ("-" for none):
# - name: its build's folder, test suite and option (BALVINOR_NAME);
# - triplet: mingw-w64's, which names its compiler (TRIPLET-g++-posix) and
#   its toolchain file;
# - Wine loader: what runs it here (with 32-bit Wine installed, `wine` is
#   the 32-bit loader, and Debian keeps the 64-bit one off the PATH);
# - download: the name of its zip;
# - oldest: the oldest Windows it runs on, the version its PE header asks
#   for; pkg/windows/imports-VERSION lists the functions that each Windows
#   adds to the older ones (5.2: XP x64, the first 64-bit Windows).
set(windows_machines
  # name     triplet             Wine loader           download  oldest
  "windows   x86_64-w64-mingw32  /usr/lib/wine/wine64  win64     5.2"
  "windows32 i686-w64-mingw32    wine                  win32     5.1"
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
  set(_field 0)
  foreach(_name ${ARGN})
    list(GET _fields ${_field} ${_name})
    if(${_name} STREQUAL "-")
      set(${_name} "")
    endif()
    math(EXPR _field "${_field} + 1")
  endforeach()
endmacro()

# linux_machine(ROW): sets machine, triplet, emulator (a list of words),
# debian_arch and debian_profile, and native (whether the row is the build
# machine's own) from a row of the table.
macro(linux_machine row)
  row_fields("${row}" machine triplet emulator _cpu debian_arch debian_profile)
  if(_cpu)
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
# from a row of the table.
macro(windows_machine row)
  row_fields("${row}" name triplet loader download oldest)
endmacro()

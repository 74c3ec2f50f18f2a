# The Linux machines Balvinor is built for, one row each: the name of the
# machine in the downloads, which a user matches to what `uname -m` says
# (mostly the same; armv6 is the oldest ARM that its program runs on, and
# serves every armv6l, armv7l and armv8l); the toolchain file
# (cmake/toolchains/TRIPLET.cmake, whose compiler is TRIPLET-g++ and whose
# CMAKE_SYSTEM_PROCESSOR is the triplet's first word; "-" for the program of
# the machine the build runs on); the qemu user-mode emulator that runs its tests on another
# machine, and the processor it emulates ("-" for its default); Debian's
# name of the architecture ("-" for a machine with no .deb of its own), and
# the build profile of its .deb.
set(linux_machines
  # machine  toolchain          emulator             cpu      Debian   profile
  "x86_64    -                  -                    -        amd64    -"
  "aarch64   aarch64-linux-gnu  qemu-aarch64-static  -        arm64    -"
  # On the Raspberry Pi 1's processor, where any ARMv7 instruction faults;
  # for armhf, the ARMv6 program, which runs on Raspberry Pi OS too.
  "armv6     arm-linux-gnueabi  qemu-arm-static      arm1176  armhf    pkg.balvinor.armv6"
  "i686      i686-linux-gnu     qemu-i386-static     -        i386     -"
  "riscv64   riscv64-linux-gnu  qemu-riscv64-static  -        riscv64  -")

# linux_machine(ROW): sets machine, toolchain, emulator (a list of words,
# empty for none), debian_arch and debian_profile (empty for none) from a
# row of the table.
macro(linux_machine row)
  string(REGEX REPLACE " +" ";" _fields "${row}")
  list(GET _fields 0 machine)
  list(GET _fields 1 toolchain)
  list(GET _fields 2 emulator)
  list(GET _fields 3 _cpu)
  list(GET _fields 4 debian_arch)
  list(GET _fields 5 debian_profile)
  foreach(_field toolchain emulator debian_arch debian_profile)
    if(${_field} STREQUAL "-")
      set(${_field} "")
    endif()
  endforeach()
  if(NOT _cpu STREQUAL "-")
    list(APPEND emulator -cpu ${_cpu})
  endif()
endmacro()

# Each program beyond the host's own is built where this machine can build
# it, and left out, with a word at configure time, where it cannot. In CI,
# where the tests of every program must run, a machine that cannot build one
# is an error.
#   optional_program(OPTION "${CAN_BUILD}" WHAT WHY_NOT)
function(optional_program option can_build what why_not)
  if(can_build)
    set(default ON)
  else()
    set(default OFF)
  endif()
  if(NOT DEFINED ${option} AND NOT can_build AND "$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR "CI: the tests of ${what} must run, but ${why_not}")
  endif()
  option(${option} "Build ${what}" ${default})
  if(${option} AND NOT can_build)
    message(FATAL_ERROR "${option} is on, but ${why_not}")
  elseif(NOT ${option})
    message(STATUS "${what} left out: ${option} is off, or ${why_not}")
  endif()
endfunction()

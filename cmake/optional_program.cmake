# Each program beyond the host's own is built where this machine can build
# it, and left out, with a word at configure time, where it cannot. The
# choice is made afresh at every configure, so that a tool installed since
# the last one is taken up; only an option set on the command line
# (-DBALVINOR_WINDOWS=OFF, or ON) is kept as it was set. In CI, where the
# tests of every program must run, a machine that cannot build one is an
# error.
#   optional_program(OPTION "${CAN_BUILD}" WHAT WHY_NOT)
# sets OPTION in the caller's scope.
function(optional_program option can_build what why_not)
  set_property(GLOBAL APPEND PROPERTY BALVINOR_OPTIONAL_PROGRAMS ${option})
  if(DEFINED CACHE{${option}})
    set(chosen ${${option}})
    if(chosen AND NOT can_build)
      message(FATAL_ERROR "${option} is on, but ${why_not}")
    elseif(NOT chosen)
      message(STATUS "${what} left out: ${option} is set OFF")
    endif()
  elseif(can_build)
    set(chosen ON)
  elseif("$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR "CI: the tests of ${what} must run, but ${why_not}")
  else()
    set(chosen OFF)
    message(STATUS "${what} left out: ${why_not} (looked for again at the next configure)")
  endif()
  set(${option} ${chosen} PARENT_SCOPE)
endfunction()

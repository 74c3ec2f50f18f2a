# CMake learns the compiler's own library folders from the link line that
# the compiler shows it, which it cannot read where the temporary folder's
# path holds an apostrophe: find_package then finds no library of the system
# (GoogleTest). The checks of a configure take /tmp instead; the build keeps
# the user's temporary folder. Included before project().
if("$ENV{TMPDIR}" MATCHES "'")
  unset(ENV{TMPDIR})
endif()

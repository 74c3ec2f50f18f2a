// Limits of the POSIX target.
#pragma once

#include <limits.h>

// The longest path the program takes, in characters; PATH_MAX counts the
// terminating zero.
constexpr unsigned path_max = PATH_MAX - 1;

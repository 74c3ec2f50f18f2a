// What the front end needs to know of the POSIX target: its longest path.
#pragma once

#include <limits.h>

// The longest path the program takes, in bytes, and the buffer that holds
// it; PATH_MAX counts the terminating zero.
constexpr unsigned path_max = PATH_MAX - 1;
constexpr unsigned path_size = PATH_MAX;
// What path_max counts, as the refusal names it: a character outside ASCII
// takes two to four bytes of UTF-8.
constexpr char path_unit[] = "bytes";

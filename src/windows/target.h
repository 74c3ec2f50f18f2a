// Limits of the Windows target.
#pragma once

// MAX_PATH less its terminating zero: the longest path the ANSI file
// functions take.
constexpr unsigned path_max = 259;

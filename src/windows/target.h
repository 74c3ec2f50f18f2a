// What the front end needs to know of the Windows target: its longest path.
#pragma once

// MAX_PATH less its terminating zero: the longest path the file functions
// take, in UTF-16 units. In UTF-8 a unit takes up to three bytes (a pair of
// units four), so the buffer holds the longest such path.
constexpr unsigned path_max = 259;
constexpr unsigned path_size = 3 * path_max + 1;
// What path_max counts, as the refusal names it: a character beyond U+FFFF
// takes two units.
constexpr char path_unit[] = "UTF-16 units";

// What the front end needs to know of the MS-DOS target: its longest path.
#pragma once

// DOS paths are short: the command tail itself holds at most 126 characters.
constexpr unsigned path_max = 79;
constexpr unsigned path_size = path_max + 1;
// What path_max counts, as the refusal names it: a DOS character is a byte.
constexpr char path_unit[] = "characters";

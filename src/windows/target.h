// What the front end needs to know of the Windows target: its longest path,
// and the name by which the start-up calls main.
#pragma once

// MAX_PATH less its terminating zero: the longest path the file functions
// take, in UTF-16 units. In UTF-8 a unit takes up to three bytes (a pair of
// units four), so the buffer holds the longest such path.
constexpr unsigned path_max = 259;
constexpr unsigned path_size = 3 * path_max + 1;

// The program starts in wmain (start.cc), which takes the command line as
// UTF-16 and hands it on in UTF-8 under this name.
int main(int argc, char **argv) asm("balvinor_main");

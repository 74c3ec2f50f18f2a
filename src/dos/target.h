// What the front end needs to know of the MS-DOS target: its longest path,
// and the name by which the entry stub calls main.
#pragma once

// DOS paths are short: the command tail itself holds at most 126 characters.
constexpr unsigned path_max = 79;
constexpr unsigned path_size = path_max + 1;

// The entry stub calls main by its plain name, which a freestanding clang
// build would otherwise give C++ linkage.
int main(int argc, char **argv) asm("main");

// Limits of the MS-DOS target.
#pragma once

// DOS paths are short: the command tail itself holds at most 126 characters.
constexpr unsigned path_max = 79;
constexpr unsigned path_size = path_max + 1;

// The entry stub calls main by its plain name, which a freestanding clang
// build would otherwise give C++ linkage.
int main(int argc, char **argv) asm("main");

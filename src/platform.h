// The services of the operating system that Balvinor uses. Each target
// (POSIX, MS-DOS, Windows, the web page) links exactly one implementation of
// this header; the code shared by all targets reaches the system only
// through it.
#pragma once

#include <stdint.h>

// What the file search yields for a path. The name is the file's own name
// as the file system stores it, without any directory part; the path is the
// one that opens this very entry, which is not the path searched for when
// that holds wildcards. Both stay valid until the next search.
struct dir_entry {
    const char *name;
    const char *path;
    uint64_t size;   // in bytes; wider than DOS's 32 bits, for large files elsewhere
};

// Looks up the first ordinary file that path names: directories, devices and
// the like never match. Returns false when there is none.
bool find_file(const char *path, dir_entry &entry);

// Input files are read through small integer handles.
constexpr int no_file = -1;
constexpr int end_of_file = -1;

// Opens for reading in binary mode the entry that the last find_file found,
// by its path; no_file when that fails, or when the path names something
// else by now (another file, or one of another size): then the entry has
// vanished, and the information line would describe two files.
int open_input(const char *path);
// The next byte (0 to 255), or end_of_file past the end.
int read_byte(int file);
void close_input(int file);

// The length of a path in the units that the system's path limit counts:
// bytes on POSIX and DOS, UTF-16 units on Windows.
unsigned path_length(const char *path);

// Writes to standard output as printf does. Balvinor's texts use only the
// directives %s and %llu (optionally with a width, as in %8llu). A line break
// goes out as the platform's line end.
[[gnu::format(printf, 1, 2)]] void print(const char *format, ...);

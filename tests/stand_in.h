// A stand-in for the platform layer, for the tests of the identification:
// its file system holds the one file that a test describes, and what the
// identification prints is kept. A rule of the platform broken (a read of a
// file not open, a print while it is open) goes to broken_rule.
#pragma once

#include <stdint.h>

#include <string>

struct stand_in_file {
    bool found = true;
    bool openable = true;
    std::string name = "DOOM.EXE";
    std::string path;    // what opens the entry; the path searched for if empty
    uint64_t size = 0;   // what the directory entry says
    std::string bytes;   // what reading gives
};

extern stand_in_file disk;
// What was printed, the path opened, and how often each service was called.
extern std::string out, opened;
extern int opens, closes, reads;
// Reports a broken rule; by default the process aborts.
extern void (*broken_rule)(const char *rule);

// Empties what a run leaves: the output and the counts.
void clear_stand_in();

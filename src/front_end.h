// What the front end offers each system's start-up. A program's entry
// hands on its command line. The web page has none: a file's name is never
// an argument (a file may be named --help), so the page takes the banner
// and the run after the argument rules.
#pragma once

// The run of a command line, as main takes it; gives the exit status. Of C
// linkage, so that an entry in assembly calls it by this name.
extern "C" int balvinor_main(int argc, char **argv);

// Prints the banner that begins every run.
void show_banner();

// The run after the argument rules: the path is refused when it does not
// fit, and otherwise identified.
void identify_path(const char *path);

// What the front end offers each target's start-up: the run with a command
// line, which each system's own entry hands on (src/posix/start.cc,
// src/windows/start.cc, src/dos/start.S); and, for a target that starts a run
// without one, the web page, where a file's name is no argument to be parsed
// (a file may be named --help), the banner and the run after the argument
// rules.
#pragma once

// The run of a command line, as main takes it; gives the exit status. Of C
// linkage, so that an entry in assembly calls it by this name.
extern "C" int balvinor_main(int argc, char **argv);

// Prints the banner that begins every run.
void show_banner();

// The run after the argument rules: the path is refused when it does not
// fit, and otherwise identified.
void identify_path(const char *path);

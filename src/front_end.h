// What the front end offers a target that starts a run without a command
// line: the web page, where a file's name is no argument to be parsed (a
// file may be named --help).
#pragma once

// Prints the banner that begins every run.
void show_banner();

// The run after the argument rules: the path is refused when it does not
// fit, and otherwise identified.
void identify_path(const char *path);

// Identification of a game executable: the file probe, the sign check and
// the verdict that names the release from the file's exact size.
#pragma once

#include <stdint.h>

// The path given on the command line, owned and filled by the front end.
extern char doompath[];

// Looks doompath up, checks its sign and prints the information line and
// the verdict, or one error message.
void identify_executable();

// Prints the verdict line for an executable of the given size.
void report_version(uint64_t size);

// The label of the release whose executable has exactly this size, each
// starting with a blank, or "n unknown" for any other size.
const char *version_label_for_size(uint64_t size);

// The path that opens what a file search found, on the systems whose search
// takes wildcards (DOS and Windows): there the typed path may match many
// files, and opening it again need not open the one that was found.
#pragma once

// Writes to `to` the folder part of pattern (all up to its last \, / or
// drive colon, once any last components "." are taken away) and then name;
// `to` holds strlen(pattern) + strlen(name) + 1 bytes.
void join_found_path(char *to, const char *pattern, const char *name);

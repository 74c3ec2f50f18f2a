// The output of the builds without a C library (DOS, the web page): print()
// formats, and each target's layer puts the characters out.
#pragma once

// Adds a character to the output; a '\n' becomes the target's line end.
void put(char c);
// Writes out what put() has gathered.
void flush();

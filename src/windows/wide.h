// The one crossing between the program's UTF-8 and Windows' UTF-16. Every
// name goes through it, so that no result depends on the system's code
// page.
#pragma once

#include <wchar.h>

// Writes the text as terminated UTF-16 to `to`, which holds size units;
// false when it does not fit (a path is never cut) or is not UTF-8.
bool to_wide(const char *text, wchar_t *to, int size);

// Writes the terminated UTF-16 text as terminated UTF-8 to `to`, which holds
// size bytes; gives the length in bytes, or -1 when it does not fit. A lone
// surrogate is kept as the bytes of its unit, which to_wide refuses.
int to_utf8(const wchar_t *text, char *to, int size);

// The UTF-16 units of a text that to_utf8 wrote: one a character, two a
// character beyond U+FFFF, and one for the three bytes of a lone surrogate.
unsigned utf16_length(const char *text);

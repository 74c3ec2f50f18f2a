// The path of the entry a wildcard search found.
#include "found_path.h"

#include <string.h>

namespace {

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

}  // namespace

void join_found_path(char *to, const char *pattern, const char *name)
{
    // The systems resolve a last component "." before they search, and
    // after a file's name it names that file (DOOM.EXE\. is DOOM.EXE, and so
    // are DOOM.EXE\.\. and DOOM.EXE\\.): the name found stands for the
    // component before it, not after it.
    size_t end = strlen(pattern);
    while (end >= 2 && pattern[end - 1] == '.' && is_separator(pattern[end - 2])) {
        --end;
        while (end > 0 && is_separator(pattern[end - 1]))
            --end;
    }
    size_t folder = 0;
    for (size_t i = 0; i < end; ++i)
        if (is_separator(pattern[i]) || pattern[i] == ':')
            folder = i + 1;
    memcpy(to, pattern, folder);
    strcpy(to + folder, name);
}

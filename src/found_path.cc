// The path of the entry a wildcard search found.
#include "found_path.h"

#include <string.h>

void join_found_path(char *to, const char *pattern, const char *name)
{
    size_t folder = 0;
    for (size_t i = 0; pattern[i] != '\0'; ++i)
        if (pattern[i] == '\\' || pattern[i] == '/' || pattern[i] == ':')
            folder = i + 1;
    memcpy(to, pattern, folder);
    strcpy(to + folder, name);
}

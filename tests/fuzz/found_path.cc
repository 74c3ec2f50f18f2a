// join_found_path against its statement: the pattern's folder as typed (all
// up to its last \, / or drive colon, once each last component "." has gone
// with the separators before it), then the stored name, written into a
// buffer of exactly that many bytes and its terminator, never past it.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "found_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The pattern, a NUL, the name; neither holds a NUL of its own.
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t split = input.find('\0');
    const std::string pattern = input.substr(0, split);
    const std::string name =
        split == std::string::npos ? "DOOM.EXE" : input.substr(split + 1).c_str();

    std::string typed = pattern;
    while (typed.size() >= 2 && typed.back() == '.' &&
           (typed[typed.size() - 2] == '\\' || typed[typed.size() - 2] == '/'))
        typed.erase(typed.find_last_not_of("\\/", typed.size() - 2) + 1);
    const size_t last = typed.find_last_of("\\/:");
    const std::string expected =
        (last == std::string::npos ? "" : typed.substr(0, last + 1)) + name;

    char *to = static_cast<char *>(malloc(expected.size() + 1));
    join_found_path(to, pattern.c_str(), name.c_str());
    if (expected != to)
        abort();
    free(to);
    return 0;
}

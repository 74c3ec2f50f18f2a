// The stand-in platform of the identification's tests (stand_in.h).
#include "stand_in.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "identify.h"
#include "platform.h"

// Answers the platform's calls from the single file in disk and records what was asked of it. The
// counts double as state: opens less closes tells whether the file is open, and reads, closes and
// prints are checked against that. A handler in broken_rule may return, in which case the service
// carries on.
stand_in_file disk;
std::string out, opened;
int opens, closes, reads;
void (*broken_rule)(const char *rule) = [](const char *rule) {
    fprintf(stderr, "the platform's rule broken: %s\n", rule);
    abort();
};

namespace {

constexpr int handle = 5;
size_t offset;

bool file_open()
{
    return opens - closes == 1;
}

}  // namespace

// Leaves disk and broken_rule as they are; offset needs no reset, since open_input sets it.
void clear_stand_in()
{
    out.clear();
    opened.clear();
    opens = closes = reads = 0;
}

bool find_file(const char *path, dir_entry &entry)
{
    if (strcmp(path, doompath) != 0)
        broken_rule("the search is for another path than doompath");
    if (!disk.found)
        return false;
    entry.name = disk.name.c_str();
    entry.path = disk.path.empty() ? path : disk.path.c_str();
    entry.size = disk.size;
    return true;
}

int open_input(const char *path)
{
    // Recorded before the refusal, so a failed open still shows its path but is not counted in
    // opens.
    opened = path;
    if (!disk.openable)
        return no_file;
    if (file_open())
        broken_rule("a file opened twice");
    ++opens;
    offset = 0;
    return handle;
}

int read_byte(int file)
{
    if (file != handle || !file_open())
        broken_rule("a read of a file that is not open");
    ++reads;
    // The cast keeps bytes from 0x80 up from turning negative. Past the end, offset stays put and
    // further reads give end_of_file again.
    return offset < disk.bytes.size() ? static_cast<unsigned char>(disk.bytes[offset++])
                                      : end_of_file;
}

void close_input(int file)
{
    if (file != handle || !file_open())
        broken_rule("a close of a file that is not open");
    ++closes;
}

void print(const char *format, ...)
{
    if (file_open())
        broken_rule("a print while the file is open");
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    out += text;
}

unsigned path_length(const char *path)
{
    return strlen(path);
}

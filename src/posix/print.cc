// print() on POSIX: the C library's printf does the formats.
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>

#include "platform.h"

namespace {

// A reader that has gone away (balvinor DOOM.EXE | true) makes a write fail
// as a full disk does, silently; the signal would end the run with another
// status than 1.
[[gnu::constructor]] void ignore_closed_pipes()
{
    static_cast<void>(signal(SIGPIPE, SIG_IGN));
}

}  // namespace

void print(const char *format, ...)
{
    va_list args;

    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

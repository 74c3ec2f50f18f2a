// print() for the targets that have a C library: its own printf does the
// formats, and its stdout the line ends (text mode on Windows).
#include <stdarg.h>
#include <stdio.h>

#include "platform.h"

void print(const char *format, ...)
{
    va_list args;

    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

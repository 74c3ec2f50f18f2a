// print() on POSIX: the C library's printf does the formats.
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

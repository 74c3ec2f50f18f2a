// print() for the builds without a C library: a formatter that knows only
// what the program's texts use, %s and %llu, each with a width, and the 0
// flag of %llu.
#include <stdarg.h>
#include <stdint.h>
#include <string.h>

#include "output.h"
#include "platform.h"

namespace {

// Writes the number's decimal digits to end before it, and gives the first.
// It divides by ten sixteen bits at a time: a 16-bit DOS build has no
// 64-bit division routine, and the 386's own divide takes 32 bits.
char *decimal(unsigned long long value, char *end)
{
    uint16_t words[4] = {
        static_cast<uint16_t>(value >> 48), static_cast<uint16_t>(value >> 32),
        static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)};

    do {
        uint32_t remainder = 0;
        for (uint16_t &w : words) {
            uint32_t part = remainder << 16 | w;
            w = static_cast<uint16_t>(part / 10);
            remainder = part % 10;
        }
        *--end = static_cast<char>('0' + remainder);
    } while ((words[0] | words[1] | words[2] | words[3]) != 0);
    return end;
}

}  // namespace

// %s and %llu come out as printf puts them, a width right-aligning them with
// blanks, or %llu with zeros after the 0 flag (%08llu). Any other directive
// (%d, %lu, %-8s, a % at the end) comes out as written, so that a new text
// that needs one shows at once that it is missing here.
void print(const char *format, ...)
{
    va_list args;

    va_start(args, format);
    for (const char *p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        const char *directive = p;
        char pad = ' ';
        while (p[1] == '0')
            pad = *++p;
        unsigned width = 0;
        while (p[1] >= '0' && p[1] <= '9')
            width = width * 10 + static_cast<unsigned>(*++p - '0');
        char digits[21];   // 2^64 - 1 and the terminator
        const char *field;
        if (p[1] == 's') {
            ++p;
            field = va_arg(args, const char *);
            pad = ' ';
        } else if (p[1] == 'l' && p[2] == 'l' && p[3] == 'u') {
            p += 3;
            digits[20] = '\0';
            field = decimal(va_arg(args, unsigned long long), &digits[20]);
        } else {
            while (directive <= p)
                put(*directive++);
            continue;
        }
        for (size_t length = strlen(field); width > length; --width)
            put(pad);
        while (*field != '\0')
            put(*field++);
    }
    va_end(args);
    flush();
}

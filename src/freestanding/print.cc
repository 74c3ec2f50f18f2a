// print() for the builds without a C library: a formatter that knows only
// what the program's texts use, %s, and %llu with a width.
#include <stdarg.h>
#include <stdint.h>

#include "output.h"
#include "platform.h"

namespace {

// Divides the number by ten sixteen bits at a time: a 16-bit DOS build has
// no 64-bit division routine, and the 386's own divide takes 32 bits.
void put_number(unsigned long long value, unsigned width)
{
    uint16_t words[4] = {
        static_cast<uint16_t>(value >> 48), static_cast<uint16_t>(value >> 32),
        static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)};
    char digits[20];
    unsigned count = 0;

    do {
        uint32_t remainder = 0;
        for (uint16_t &w : words) {
            uint32_t part = remainder << 16 | w;
            w = static_cast<uint16_t>(part / 10);
            remainder = part % 10;
        }
        digits[count++] = static_cast<char>('0' + remainder);
    } while ((words[0] | words[1] | words[2] | words[3]) != 0);
    while (width-- > count)
        put(' ');
    while (count > 0)
        put(digits[--count]);
}

}  // namespace

// Any other directive (%d, %lu, a % at the end) comes out as written, so
// that a new text that needs one shows at once that it is missing here.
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
        unsigned width = 0;
        while (p[1] >= '0' && p[1] <= '9')
            width = width * 10 + static_cast<unsigned>(*++p - '0');
        if (p[1] == 's') {
            ++p;
            for (const char *s = va_arg(args, const char *); *s != '\0'; ++s)
                put(*s);
        } else if (p[1] == 'l' && p[2] == 'l' && p[3] == 'u') {
            p += 3;
            put_number(va_arg(args, unsigned long long), width);
        } else {
            while (directive <= p)
                put(*directive++);
        }
    }
    va_end(args);
    flush();
}

// The formatter of the builds without a C library against the C library's
// snprintf, for what it formats (%s and %llu, each with a width, and the 0
// flag of %llu), and against its statement for any other directive: it
// comes out as written, and a directive cut short by the format's end
// stops there.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "output.h"
#include "platform.h"

namespace {

std::string out;

}  // namespace

void put(char c)
{
    out += c;
}

void flush() {}

// Each input is a series of pieces, each printed by one call between
// literal text: the first byte of a piece says what it is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    // Text without % and NUL, up to 15 characters.
    auto text = [&]() {
        std::string t;
        for (unsigned n = next() % 16; n > 0 && at < size; --n) {
            char c = static_cast<char>(next());
            if (c != '%' && c != '\0')
                t += c;
        }
        return t;
    };
    while (at < size) {
        const uint8_t kind = next();
        const std::string before = text();
        std::string format, expected;
        out.clear();
        switch (kind % 4) {
        case 0: {   // %s, with a width of up to 24 or none, and the 0 flag or not
            const uint8_t form = next();
            const unsigned width = form % 25;
            const char *flag = form & 0x80 ? "0" : "";
            const std::string argument = text(), after = text();
            format = before + "%" + flag + (width > 0 ? std::to_string(width) : "") + "s" + after;
            char buffer[64];
            snprintf(buffer, sizeof buffer, format.c_str(), argument.c_str());
            expected = buffer;
            print(format.c_str(), argument.c_str());
            break;
        }
        case 1: {   // %llu, with a width of up to 24 or none, and the 0 flag or not
            const uint8_t form = next();
            const unsigned width = form % 25;
            const char *flag = form & 0x80 ? "0" : "";
            unsigned long long value = 0;
            for (int i = 0; i < 8; ++i)
                value = value << 8 | next();
            const std::string after = text();
            format = before + "%" + flag + (width > 0 ? std::to_string(width) : "") + "llu" + after;
            char buffer[64];
            snprintf(buffer, sizeof buffer, format.c_str(), value);
            expected = buffer;
            print(format.c_str(), value);
            break;
        }
        case 2: {   // another directive, as written
            static const char *const others[] = {"d", "lu", "ll", "llx", "x", "%", "c", "l", "-s"};
            const std::string digits = next() % 2 != 0 ? std::to_string(next()) : "";
            // (The text after it starts with a sign that no directive takes.)
            const std::string after = "|" + text();
            format = before + "%" + digits + others[next() % 9] + after;
            expected = format;
            print(format.c_str(), 0ULL);
            break;
        }
        default: {   // a directive that the format's end cuts short
            const std::string digits = next() % 2 != 0 ? std::to_string(next()) : "";
            format = before + "%" + digits;
            expected = format;
            print(format.c_str(), 0ULL);
            break;
        }
        }
        if (out != expected) {
            fprintf(stderr, "format \"%s\": \"%s\", expected \"%s\"\n", format.c_str(), out.c_str(),
                    expected.c_str());
            abort();
        }
    }
    return 0;
}

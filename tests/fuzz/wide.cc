// The conversions of balvinor.exe between UTF-16 and UTF-8 against a round
// trip written apart from them: to_utf8 writes each character's UTF-8 (a
// pair of surrogates as one character) and a lone surrogate as the three
// bytes of its unit, or -1 where that does not fit; utf16_length counts the
// units back; and to_wide takes the bytes back to the same units where no
// lone surrogate was, and never where one was.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "wide.h"

namespace {

// The bytes of one code (a character, or a lone surrogate's unit).
void append_utf8(std::string &to, unsigned c)
{
    if (c < 0x80) {
        to += static_cast<char>(c);
    } else if (c < 0x800) {
        to += static_cast<char>(0xc0 | c >> 6);
        to += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        to += static_cast<char>(0xe0 | c >> 12);
        to += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        to += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        to += static_cast<char>(0xf0 | c >> 18);
        to += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        to += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        to += static_cast<char>(0x80 | (c & 0x3f));
    }
}

}  // namespace

// The input: a byte that sizes the buffer, then the units, two bytes each,
// low byte first; a unit of zero ends the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    std::vector<wchar_t> units;
    for (size_t i = 1; i + 1 < size; i += 2) {
        const unsigned unit = data[i] | data[i + 1] << 8;
        if (unit == 0)
            break;
        units.push_back(static_cast<wchar_t>(unit));
    }
    units.push_back(0);

    std::string expected;
    bool lone = false;
    for (size_t i = 0; units[i] != 0; ++i) {
        unsigned c = static_cast<uint16_t>(units[i]);
        const unsigned low = static_cast<uint16_t>(units[i + 1]);
        if (c >= 0xd800 && c < 0xdc00 && low >= 0xdc00 && low < 0xe000) {
            c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
            ++i;
        } else if (c >= 0xd800 && c < 0xe000) {
            lone = true;
        }
        append_utf8(expected, c);
    }

    // A buffer of exactly the size the first byte asks, so that a write
    // past it is seen.
    const int buffer_size = data[0] % 2 != 0 ? data[0] / 2 : static_cast<int>(expected.size()) + 1;
    std::vector<char> utf8(static_cast<size_t>(buffer_size > 0 ? buffer_size : 1));
    const int length = to_utf8(units.data(), utf8.data(), buffer_size);
    if (expected.size() + 1 > static_cast<size_t>(buffer_size)) {
        if (length != -1)
            abort();
        return 0;
    }
    if (length != static_cast<int>(expected.size()) || std::string(utf8.data()) != expected)
        abort();
    if (utf16_length(utf8.data()) != units.size() - 1)
        abort();

    std::vector<wchar_t> back(units.size());
    const bool converted = to_wide(utf8.data(), back.data(), static_cast<int>(back.size()));
    if (converted == lone || (converted && back != units))
        abort();
    return 0;
}

// The conversions of balvinor.exe between UTF-16 and UTF-8 against the C
// library's iconv, which knows UTF-16's pairs and UTF-8 on its own: to_utf8
// writes what iconv makes of the units, but for a lone surrogate, which
// iconv refuses and which takes the three bytes of its unit (as in WTF-8),
// or -1 where that does not fit; utf16_length counts the units back; and
// to_wide, through a MultiByteToWideChar that is iconv too, takes the bytes
// back to the same units where no lone surrogate was, and never where one
// was.
#include <errno.h>
#include <iconv.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "wide.h"

namespace {

// The UTF-8 of the units, and whether a lone surrogate was among them.
std::string utf8_by_iconv(const std::vector<wchar_t> &units, bool &lone)
{
    static const iconv_t utf16_to_utf8 = iconv_open("UTF-8", "UTF-16LE");
    if (utf16_to_utf8 == reinterpret_cast<iconv_t>(-1))
        abort();
    iconv(utf16_to_utf8, nullptr, nullptr, nullptr, nullptr);
    char *in = reinterpret_cast<char *>(const_cast<wchar_t *>(units.data()));
    size_t in_left = (units.size() - 1) * 2;
    std::string text;
    lone = false;
    while (in_left > 0) {
        char buffer[256];
        char *out = buffer;
        size_t out_left = sizeof buffer;
        const size_t done = iconv(utf16_to_utf8, &in, &in_left, &out, &out_left);
        text.append(buffer, out);
        if (done != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // A unit that is no character on its own nor with the next one
        // (EILSEQ), or a high surrogate that ends the text (EINVAL).
        const unsigned unit = static_cast<unsigned char>(in[0]) | static_cast<unsigned char>(in[1]) << 8;
        text += static_cast<char>(0xe0 | unit >> 12);
        text += static_cast<char>(0x80 | (unit >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (unit & 0x3f));
        lone = true;
        in += 2;
        in_left -= 2;
    }
    return text;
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

    bool lone;
    const std::string expected = utf8_by_iconv(units, lone);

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

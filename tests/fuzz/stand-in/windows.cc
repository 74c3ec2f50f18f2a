// The stand-in's MultiByteToWideChar, by the C library's iconv from UTF-8
// to UTF-16LE: 0 where the text is no UTF-8 (a lone surrogate's bytes, an
// overlong form, a code past U+10FFFF) or does not fit, else the units
// written, terminator included.
#include "windows.h"

#include <iconv.h>
#include <stdlib.h>
#include <string.h>

int MultiByteToWideChar(unsigned, unsigned, const char *text, int, wchar_t *to, int size)
{
    static const iconv_t utf8_to_utf16 = iconv_open("UTF-16LE", "UTF-8");
    if (utf8_to_utf16 == reinterpret_cast<iconv_t>(-1))
        abort();
    iconv(utf8_to_utf16, nullptr, nullptr, nullptr, nullptr);
    char *in = const_cast<char *>(text);
    size_t in_left = strlen(text) + 1;
    char *out = reinterpret_cast<char *>(to);
    size_t out_left = static_cast<size_t>(size) * 2;
    if (iconv(utf8_to_utf16, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1))
        return 0;
    return size - static_cast<int>(out_left / 2);
}

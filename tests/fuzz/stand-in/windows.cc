// The stand-in's MultiByteToWideChar: strict UTF-8 to UTF-16, terminator
// included; 0 where the text is no UTF-8 or does not fit.
#include "windows.h"

int MultiByteToWideChar(unsigned, unsigned, const char *text, int, wchar_t *to, int size)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    int units = 0;
    for (;;) {
        unsigned c = *p++, extra, least;
        if (c < 0x80)
            extra = 0, least = 0;
        else if (c >= 0xc2 && c < 0xe0)
            extra = 1, least = 0x80, c &= 0x1f;
        else if (c >= 0xe0 && c < 0xf0)
            extra = 2, least = 0x800, c &= 0x0f;
        else if (c >= 0xf0 && c < 0xf5)
            extra = 3, least = 0x10000, c &= 0x07;
        else
            return 0;
        for (unsigned i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xc0) != 0x80)
                return 0;
            c = c << 6 | (*p & 0x3f);
        }
        if (c < least || c > 0x10ffff || (c >= 0xd800 && c < 0xe000))
            return 0;
        int need = c >= 0x10000 ? 2 : 1;
        if (units + need > size)
            return 0;
        if (need == 2) {
            to[units++] = static_cast<wchar_t>(0xd800 + ((c - 0x10000) >> 10));
            to[units++] = static_cast<wchar_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            to[units++] = static_cast<wchar_t>(c);
        }
        if (c == 0)
            return units;
    }
}

// Conversions between UTF-8 and UTF-16.
#include "wide.h"

#include <windows.h>

bool to_wide(const char *text, wchar_t *to, int size)
{
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, to, size) > 0;
}

// By hand rather than by WideCharToMultiByte, which would turn a lone
// surrogate into U+FFFD, another name, and which on Windows XP cannot be
// told to fail instead. A lone surrogate takes the three bytes of its own
// unit (as in WTF-8): no UTF-8 text holds them, so to_wide refuses such a
// path, and it names no file rather than another one.
int to_utf8(const wchar_t *text, char *to, int size)
{
    int length = 0;
    for (const wchar_t *p = text;; ++p) {
        unsigned c = *p;
        if (c >= 0xd800 && c < 0xdc00 && p[1] >= 0xdc00 && p[1] < 0xe000)
            c = 0x10000 + ((c - 0xd800) << 10) + (*++p - 0xdc00);
        int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (length + bytes > size)
            return -1;
        if (bytes == 1) {
            to[length++] = static_cast<char>(c);
            if (c == 0)
                return length - 1;
            continue;
        }
        static const unsigned char lead[] = {0, 0, 0xc0, 0xe0, 0xf0};
        for (int i = bytes - 1; i > 0; --i) {
            to[length + i] = static_cast<char>(0x80 | (c & 0x3f));
            c >>= 6;
        }
        to[length] = static_cast<char>(lead[bytes] | c);
        length += bytes;
    }
}

unsigned utf16_length(const char *text)
{
    unsigned units = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p != 0; ++p) {
        if ((*p & 0xc0) != 0x80)
            ++units;
        if (*p >= 0xf0)
            ++units;   // a pair of surrogates
    }
    return units;
}

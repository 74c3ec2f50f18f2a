// Conversions between UTF-8 and UTF-16.
#include "wide.h"

#include <windows.h>

bool to_wide(const char *text, wchar_t *to, int size)
{
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, to, size) > 0;
}

int to_utf8(const wchar_t *text, char *to, int size)
{
    // A lone surrogate, which no name typed or stored should hold, becomes
    // U+FFFD rather than failing the run.
    return WideCharToMultiByte(CP_UTF8, 0, text, -1, to, size, nullptr, nullptr) - 1;
}

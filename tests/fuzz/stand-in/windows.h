// A stand-in for <windows.h> that gives the conversions of balvinor.exe,
// built for Linux with a 16-bit wchar_t, the one function they call of
// Windows: MultiByteToWideChar from strict UTF-8 (a lone surrogate's bytes,
// an overlong form or a code past U+10FFFF fail, as MB_ERR_INVALID_CHARS
// asks), for a terminated text (length -1), made by the C library's iconv.
#pragma once

#define CP_UTF8 65001u
#define MB_ERR_INVALID_CHARS 0x8u

int MultiByteToWideChar(unsigned code_page, unsigned flags, const char *text, int length,
                        wchar_t *to, int size);

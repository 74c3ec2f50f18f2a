// The string functions of the builds without a C library; small rather than
// fast.
#include <string.h>

// Byte-by-byte loops that share no state and check no bounds: callers provide terminated strings
// and large enough targets.
size_t strlen(const char *s)
{
    size_t n = 0;
    while (s[n] != '\0')
        ++n;
    return n;
}

int strcmp(const char *a, const char *b)
{
    while (*a != '\0' && *a == *b)
        ++a, ++b;
    // Unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

char *strcpy(char *to, const char *from)
{
    char *p = to;
    while ((*p++ = *from++) != '\0')
        ;
    return to;
}

void *memcpy(void *to, const void *from, size_t n)
{
    auto *d = static_cast<char *>(to);
    const auto *s = static_cast<const char *>(from);
    // Copies upwards, so a target starting inside the source would overwrite bytes not yet read.
    while (n-- > 0)
        *d++ = *s++;
    return to;
}

void *memset(void *to, int c, size_t n)
{
    auto *d = static_cast<char *>(to);
    while (n-- > 0)
        *d++ = static_cast<char>(c);
    return to;
}

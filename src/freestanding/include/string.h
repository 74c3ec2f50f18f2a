// The few string functions of the C library that Balvinor uses, for the
// builds that have no C library of their own (DOS, the web page).
#pragma once

#include <stddef.h>

extern "C" {
size_t strlen(const char *s);
int strcmp(const char *a, const char *b);
char *strcpy(char *to, const char *from);
// The compiler may call these for copies and clears of its own.
void *memcpy(void *to, const void *from, size_t n);
void *memset(void *to, int c, size_t n);
}

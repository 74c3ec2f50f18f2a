// print() on Windows. Redirected output is the program's own bytes (UTF-8,
// CR LF line ends), through the C library's text mode. A console decodes
// bytes with its own code page, which is seldom UTF-8, so there the text is
// handed over as UTF-16 instead; the console's code page is left alone, as
// the user's window outlives the program.
#include <stdarg.h>
#include <stdio.h>
#include <windows.h>

#include "platform.h"
#include "target.h"

namespace {

// The longest text is the information line: a stored name (MAX_PATH - 1
// units, three bytes each at most), the path and a few words.
constexpr int text_size = 3 * MAX_PATH + path_size + 64;

void write_console(HANDLE console, const char *format, va_list args)
{
    char text[text_size];
    wchar_t wide[text_size];

    int length = vsnprintf(text, sizeof text, format, args);
    if (length < 0)
        return;
    if (length >= text_size)
        length = text_size - 1;
    int units = MultiByteToWideChar(CP_UTF8, 0, text, length, wide, text_size);
    DWORD written;
    // Line by line, each break as CR LF, as text mode writes it.
    int start = 0;
    for (int i = 0; i <= units; ++i) {
        if (i == units || wide[i] == L'\n') {
            WriteConsoleW(console, wide + start, static_cast<DWORD>(i - start), &written,
                          nullptr);
            if (i < units)
                WriteConsoleW(console, L"\r\n", 2, &written, nullptr);
            start = i + 1;
        }
    }
}

}  // namespace

void print(const char *format, ...)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode;
    va_list args;

    va_start(args, format);
    if (GetConsoleMode(out, &mode))
        write_console(out, format, args);
    else
        vprintf(format, args);
    va_end(args);
}

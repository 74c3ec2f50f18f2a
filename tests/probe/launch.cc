// Starts a Windows program with a command line given in UTF-16 as hex, as
// CreateProcessW takes one and no Linux command line can hold (a lone
// surrogate), and gives its exit status. The program shares the standard
// streams; with --hidden it has a console of its own with no window, and
// its own handles to it, as a scheduler or a service starts a program, and
// is ended with 124 when it has not ended by itself in 20 seconds.
//   launch.exe [--hidden] HEX
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    static wchar_t line[32768];

    bool hidden = argc == 3 && wcscmp(argv[1], L"--hidden") == 0;
    const wchar_t *hex = argv[argc - 1];
    size_t digits = argc == 2 || hidden ? wcslen(hex) : 1;
    if (digits % 4 != 0 || digits / 4 >= sizeof line / sizeof *line)
        return 125;
    for (size_t i = 0; i < digits / 4; ++i) {
        wchar_t unit[5] = {};
        wcsncpy(unit, hex + 4 * i, 4);
        line[i] = static_cast<wchar_t>(wcstoul(unit, nullptr, 16));
    }
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(nullptr, line, nullptr, nullptr, !hidden, hidden ? CREATE_NO_WINDOW : 0,
                        nullptr, nullptr, &start, &process))
        return 126;
    if (WaitForSingleObject(process.hProcess, hidden ? 20000 : INFINITE) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 124);
        return 124;
    }
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}

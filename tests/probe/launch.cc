// Starts a Windows program with a command line given in UTF-16 as hex, as
// CreateProcessW takes one and no Linux command line can hold (a lone
// surrogate), and gives its exit status. The program shares the standard
// streams.
//   launch.exe HEX
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    static wchar_t line[32768];

    size_t digits = argc == 2 ? wcslen(argv[1]) : 1;
    if (digits % 4 != 0 || digits / 4 >= sizeof line / sizeof *line)
        return 125;
    for (size_t i = 0; i < digits / 4; ++i) {
        wchar_t unit[5] = {};
        wcsncpy(unit, argv[1] + 4 * i, 4);
        line[i] = static_cast<wchar_t>(wcstoul(unit, nullptr, 16));
    }
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(nullptr, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &process))
        return 126;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}

// Start-up of balvinor.exe: the command line as UTF-16, whatever the
// system's code page, handed to the front end in UTF-8; and the key press
// that keeps a console window of the program's own open.
#include <windows.h>

#include "front_end.h"
#include "platform.h"
#include "wide.h"

namespace {

// A command line holds at most 32767 UTF-16 units, and a unit takes at most
// three bytes of UTF-8; each argument takes a unit of the line at least,
// with its separator.
constexpr int line_units = 32768;
char utf8[3 * line_units];
char *utf8_argv[line_units / 2 + 1];

// Started from Explorer (a double-click, or a game's .EXE dropped on the
// program), the program is alone in a console window that closes when it
// ends: it waits for a key, so that the verdict can be read. Started from a
// prompt, with its input or output elsewhere, or in a console that has no
// window (as a scheduler or a service starts it), where nobody could press
// a key, it never waits.
void wait_if_alone()
{
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD processes[2];
    DWORD mode;
    if (GetConsoleProcessList(processes, 2) != 1 || GetConsoleWindow() == nullptr ||
        !GetConsoleMode(out, &mode) || !GetConsoleMode(in, &mode))
        return;
    print("\n\nPress any key to close this window.");
    INPUT_RECORD record;
    DWORD count;
    while (ReadConsoleInputW(in, &record, 1, &count) && count == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown)
            return;
}

}  // namespace

extern "C" int wmain(int argc, wchar_t **argv)
{
    int used = 0;
    for (int i = 0; i < argc; ++i) {
        int length = to_utf8(argv[i], utf8 + used, static_cast<int>(sizeof utf8) - used);
        if (length < 0 || i + 1 >= static_cast<int>(sizeof utf8_argv / sizeof *utf8_argv))
            return 1;   // no command line can come to this
        utf8_argv[i] = utf8 + used;
        used += length + 1;
    }
    utf8_argv[argc] = nullptr;
    int status = balvinor_main(argc, utf8_argv);
    wait_if_alone();
    return status;
}

// The argument list of the DOS program, from its command tail.

// The program segment prefix at offset 0 of the segment (set by the linker
// script); DOS leaves the command tail there: a length at 80h, the text
// from 81h ended by CR.
extern "C" const unsigned char psp[256];

// The program name, the most arguments 126 characters can hold, and the
// null pointer that ends the list (left by the clearing of .bss).
extern "C" char *dos_argv[65];
char *dos_argv[65];

// Splits the command tail on blanks and tabs, as COMMAND.COM does for
// programs. The program name is empty, as C allows where the system gives
// none worth the bytes. Each word ends where the blank after it stood, or
// the tail's end, whatever the buffer held before.
extern "C" int split_command_tail()
{
    static char tail[127];
    unsigned length = psp[0x80] < 126 ? psp[0x80] : 126;
    bool in_word = false;
    int argc = 0;
    unsigned i = 0;

    dos_argv[argc++] = &tail[126];
    for (; i < length && psp[0x81 + i] != '\r'; ++i) {
        char c = static_cast<char>(psp[0x81 + i]);
        if (c == ' ' || c == '\t') {
            tail[i] = '\0';
            in_word = false;
        } else {
            tail[i] = c;
            if (!in_word)
                dos_argv[argc++] = &tail[i];
            in_word = true;
        }
    }
    tail[i] = '\0';
    return argc;
}

// The argument list of the DOS program, from its command tail.

// The program segment prefix at offset 0 of the segment (set by the linker
// script); DOS leaves the command tail there: a length at 80h, the text
// from 81h ended by CR.
extern "C" const unsigned char psp[256];

// One more than the most arguments 126 characters can hold, and the end.
extern "C" char *dos_argv[65];
char *dos_argv[65];

// Splits the command tail on blanks and tabs, as COMMAND.COM does for
// programs. DOS gives no program name that is worth the bytes.
extern "C" int split_command_tail()
{
    static char tail[127];
    static char program_name[] = "BALVINOR";
    unsigned length = psp[0x80] < 126 ? psp[0x80] : 126;
    int argc = 0;

    dos_argv[argc++] = program_name;
    for (unsigned i = 0; i < length && psp[0x81 + i] != '\r'; ++i)
        tail[i] = static_cast<char>(psp[0x81 + i]);
    for (char *p = tail; *p != '\0';) {
        if (*p == ' ' || *p == '\t') {
            *p++ = '\0';
            continue;
        }
        dos_argv[argc++] = p;
        while (*p != '\0' && *p != ' ' && *p != '\t')
            ++p;
    }
    dos_argv[argc] = nullptr;
    return argc;
}

// A probe of the platform layer for the tests: looks a path up, says so,
// waits for a line on standard input while the test changes the file, then
// opens what was found and says whether the open reached it. The gap
// between the look-up and the open is the test's to fill, at no timing.
//   lookup_probe PATH
#include <stdio.h>

#include "platform.h"

// The identification comes with the platform layer, unused: what it needs
// of the front end and of the output.
char doompath[1];
void print(const char *, ...) {}

int main(int argc, char **argv)
{
    dir_entry entry;

    if (argc != 2 || !find_file(argv[1], entry)) {
        puts("not found");
        return 1;
    }
    puts("found");
    fflush(stdout);
    if (getchar() == EOF)
        return 1;
    int file = open_input(entry.path);
    if (file == no_file) {
        puts("not opened");
        return 0;
    }
    close_input(file);
    puts("opened");
    return 0;
}

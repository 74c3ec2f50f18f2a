/* The least a program can do to identify one executable: the same system
   calls and output as balvinor, with nothing around them. The yardstick
   for bench/run. */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    struct stat st;
    unsigned char sign[3] = {0, 0, 0};
    int fd;

    puts("Balvinor v" BALVINOR_VERSION " - Versiondetector for DOOM, DOOM][, Heretic or Hexen\n"
         "Written by the Balvinor developers, 2026.");
    if (argc != 2 || stat(argv[1], &st) != 0 || !S_ISREG(st.st_mode))
        return 1;
    fd = open(argv[1], O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 1;
    if (read(fd, &sign[0], 1) != 1 || read(fd, &sign[1], 1) != 1)
        return 1;
    close(fd);
    if (strcmp((char *)sign, "MZ") != 0)
        return 1;
    printf("\n%s (%s) %8llu bytes (id: %s)", strrchr(argv[1], '/') ? strrchr(argv[1], '/') + 1
                                                                  : argv[1],
           argv[1], (unsigned long long)st.st_size, (char *)sign);
    printf("\nThis seems to be a%s executable.", st.st_size == 709905 ? " DOOM I v1.9reg/DOOM II v1.9reg" : "n unknown");
    return 1;
}

// The platform layer on POSIX systems.
#include "platform.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// The shell expands wildcards here, so the search is a look-up of the one
// entry the path names, following symbolic links. Only a regular file
// matches: a FIFO or a device must never be opened, as reading one could
// block or have side effects.
bool find_file(const char *path, dir_entry &entry)
{
    struct stat st;

    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const char *slash = strrchr(path, '/');
    entry.name = slash != nullptr ? slash + 1 : path;
    entry.path = path;
    entry.size = static_cast<uint64_t>(st.st_size);
    return true;
}

unsigned path_length(const char *path)
{
    return strlen(path);
}

// The path may have been swapped since the look-up: the open must not wait
// for a FIFO's writer or take a terminal, and only a regular file is read.
int open_input(const char *path)
{
    struct stat st;

    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return no_file;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return no_file;
    }
    return fd;
}

int read_byte(int file)
{
    unsigned char byte;
    return read(file, &byte, 1) == 1 ? byte : end_of_file;
}

void close_input(int file)
{
    close(file);
}

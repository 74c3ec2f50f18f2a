// The platform layer on POSIX systems.
#include "platform.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entry the last look-up found, to tell whether the open reached it.
struct stat found;

}  // namespace

// The shell expands wildcards here, so the search is a look-up of the one
// entry the path names, following symbolic links. Only a regular file
// matches: a FIFO or a device must never be opened, as reading one could
// block or have side effects.
bool find_file(const char *path, dir_entry &entry)
{
    if (stat(path, &found) != 0 || !S_ISREG(found.st_mode))
        return false;
    const char *slash = strrchr(path, '/');
    entry.name = slash != nullptr ? slash + 1 : path;
    entry.path = path;
    entry.size = static_cast<uint64_t>(found.st_size);
    return true;
}

unsigned path_length(const char *path)
{
    return strlen(path);
}

// The path may have been swapped since the look-up: the open must not wait
// for a FIFO's writer or take a terminal, and only the very file that was
// looked up and sized is read, so that the information line and the verdict
// describe one file. Another file in its place is one that vanished.
int open_input(const char *path)
{
    struct stat st;

    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return no_file;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != found.st_dev ||
        st.st_ino != found.st_ino || st.st_size != found.st_size) {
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

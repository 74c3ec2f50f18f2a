// The platform layer on Windows.
#include "platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

WIN32_FIND_DATAA found;

}  // namespace

// Matches what DOS's find-first with attribute 0 matches, which is what
// users of the DOS program know: ordinary files only. A directory, a
// hidden or a system file is passed over, and the search goes on to the
// next match of a wildcard.
bool find_file(const char *path, dir_entry &entry)
{
    const DWORD passed_over =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool ordinary;
    while (!(ordinary = (found.dwFileAttributes & passed_over) == 0) &&
           FindNextFileA(search, &found))
        ;
    FindClose(search);
    if (!ordinary)
        return false;
    entry.name = found.cFileName;
    entry.size = uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow;
    return true;
}

int open_input(const char *path)
{
    int fd = _open(path, _O_RDONLY | _O_BINARY);
    return fd < 0 ? no_file : fd;
}

int read_byte(int file)
{
    unsigned char byte;
    return _read(file, &byte, 1) == 1 ? byte : end_of_file;
}

void close_input(int file)
{
    _close(file);
}

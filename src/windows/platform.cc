// The platform layer on Windows.
#include "platform.h"

#include <fcntl.h>
#include <io.h>
#include <string.h>
#include <windows.h>

#include "found_path.h"
#include "target.h"

namespace {

WIN32_FIND_DATAA found;
char found_path[path_size + sizeof found.cFileName];

// The Win32 path rules turn a device name, wherever it stands (NUL, C:\NUL,
// nul.txt, COM1), into a device path such as \\.\NUL; the search reports
// such a name as an ordinary empty file. A device path is short, so one
// that does not fit here is no device.
bool is_device(const char *path)
{
    char full[32];
    DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    return length > 0 && length < sizeof full && strncmp(full, "\\\\.\\", 4) == 0;
}

}  // namespace

// Matches what DOS's find-first with attribute 0 matches, which is what
// users of the DOS program know: ordinary files only. A directory, a
// hidden or a system file is passed over, and the search goes on to the
// next match of a wildcard. A device is never opened: reading one may
// never end.
bool find_file(const char *path, dir_entry &entry)
{
    const DWORD passed_over =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool ordinary;
    do {
        join_found_path(found_path, path, found.cFileName);
        ordinary = (found.dwFileAttributes & passed_over) == 0 && !is_device(found_path);
    } while (!ordinary && FindNextFileA(search, &found));
    FindClose(search);
    if (!ordinary)
        return false;
    entry.name = found.cFileName;
    entry.path = found_path;
    entry.size = uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow;
    return true;
}

// The limit of the ANSI file functions counts the UTF-16 units that the
// path becomes, not its bytes in the program's code page.
unsigned path_length(const char *path)
{
    int units = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    return units > 0 ? static_cast<unsigned>(units - 1) : strlen(path);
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

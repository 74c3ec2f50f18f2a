// The platform layer on Windows. Paths arrive in UTF-8 and go to the
// system's wide functions, so that any name works whatever the code page.
#include "platform.h"

#include <fcntl.h>
#include <io.h>
#include <string.h>
#include <windows.h>

#include "found_path.h"
#include "target.h"
#include "wide.h"

namespace {

WIN32_FIND_DATAW found;
// A stored name of up to MAX_PATH - 1 units, in UTF-8.
char found_name[3 * MAX_PATH];
char found_path[path_size + sizeof found_name];
// Any of the paths above in UTF-16, which takes no more units than UTF-8
// takes bytes.
wchar_t wide[sizeof found_path];
// The full form of any of them: the current folder joined to the longest
// path still fits.
wchar_t full[32768];

// Whether path, the folder as typed joined to the name the search found,
// opens that entry again. The Win32 path rules make another path of some
// names. A device's name, wherever it stands (NUL, C:\NUL, nul.txt, COM1,
// CONIN$), becomes a path in the device namespace, \\.\NUL, and the search
// reports such a name as an ordinary empty file; only a drive's own files
// are named there as \\.\C:\..., so anything else under \\.\ is a device
// (\\.\COM1, \\.\PhysicalDrive0, \\.\pipe\x, and \\.\C: itself). And the
// last component loses its trailing dots and blanks, and is split at a
// slash: a stored name that NTFS or Wine holds, such as "A.EXE." or, from
// Linux, "WEIRD\B.EXE", would open another file (A.EXE, WEIRD's B.EXE).
// A path after \\?\ is taken as it stands, but for its separators.
bool names_found(const wchar_t *path)
{
    // A separator splits the name, after \\?\ too. (Here and below by
    // hand: wcspbrk and wcscmp would be imports more, of msvcrt.)
    for (const wchar_t *c = found.cFileName; *c != 0; ++c)
        if (*c == L'\\' || *c == L'/')
            return false;
    if (wcsncmp(path, L"\\\\?\\", 4) == 0)
        return true;
    const DWORD size = sizeof full / sizeof *full;
    DWORD length = GetFullPathNameW(path, size, full, nullptr);
    if (length == 0 || length >= size)
        return false;
    if (wcsncmp(full, L"\\\\.\\", 4) == 0) {
        wchar_t drive = full[4] | 0x20;
        if (drive < L'a' || drive > L'z' || full[5] != L':' || full[6] != L'\\')
            return false;
    }
    const wchar_t *name = full + length;
    while (name > full && name[-1] != L'\\' && name[-1] != L'/')
        --name;
    const wchar_t *stored = found.cFileName;
    while (*name != 0 && *name == *stored) {
        ++name;
        ++stored;
    }
    return *name == 0 && *stored == 0;
}

}  // namespace

// Matches what DOS's find-first with attribute 0 matches, which is what
// users of the DOS program know: ordinary files only. A directory, a
// hidden or a system file is passed over, and the search goes on to the
// next match of a wildcard; so is a name that the path built from it would
// not name again, so that the name shown and the bytes read are of one
// file. A device is never opened: reading one may never end.
bool find_file(const char *path, dir_entry &entry)
{
    const DWORD passed_over =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if (!to_wide(path, wide, MAX_PATH))
        return false;
    HANDLE search = FindFirstFileW(wide, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool ordinary;
    do {
        ordinary = (found.dwFileAttributes & passed_over) == 0 &&
                   to_utf8(found.cFileName, found_name, sizeof found_name) >= 0;
        if (ordinary) {
            join_found_path(found_path, path, found_name);
            ordinary = to_wide(found_path, wide, sizeof wide / sizeof *wide) && names_found(wide);
        }
    } while (!ordinary && FindNextFileW(search, &found));
    FindClose(search);
    if (!ordinary)
        return false;
    entry.name = found_name;
    entry.path = found_path;
    entry.size = uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow;
    return true;
}

// The limit of the file functions counts UTF-16 units, not bytes.
unsigned path_length(const char *path)
{
    return utf16_length(path);
}

// What is opened must be a file on a disk, and the one that was found: a
// name swapped since the search, or one that the search saw as a file but
// that is something else (Wine shows Linux's devices and FIFOs so, as
// Z:\dev\zero), is not read. The search gives no file's identity, so a
// file whose size, times or attributes are not those the search saw is
// another one in its place, or one written since: the found one vanished.
int open_input(const char *path)
{
    if (!to_wide(path, wide, sizeof wide / sizeof *wide))
        return no_file;
    int fd = _wopen(wide, _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return no_file;
    // The C library gives the handle as a number, which only a cast makes one.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    BY_HANDLE_FILE_INFORMATION opened;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &opened) ||
        opened.nFileSizeHigh != found.nFileSizeHigh || opened.nFileSizeLow != found.nFileSizeLow ||
        CompareFileTime(&opened.ftLastWriteTime, &found.ftLastWriteTime) != 0 ||
        CompareFileTime(&opened.ftCreationTime, &found.ftCreationTime) != 0 ||
        opened.dwFileAttributes != found.dwFileAttributes) {
        _close(fd);
        return no_file;
    }
    return fd;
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

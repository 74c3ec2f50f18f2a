// The platform layer on MS-DOS, over INT 21h.
#include "platform.h"

#include <string.h>

#include "int21.h"
#include "found_path.h"
#include "output.h"
#include "target.h"

namespace {

// The disk transfer area that find-first fills in.
struct [[gnu::packed]] find_data {
    uint8_t reserved[21];
    uint8_t attribute;
    uint16_t time, date;
    uint32_t size;
    char name[13];   // as stored: 8.3, upper case, zero-terminated
};
static_assert(sizeof(find_data) == 43);

find_data found;
// The found entry's path with the folder as typed, and with the folder in
// DOS's canonical form (which function 60h writes in at most 128 bytes).
char found_path[path_size + sizeof found.name];
char canonical_path[128 + 1 + sizeof found.name];

// Find-first marks a character device (NUL, CON, AUX...) with this bit.
constexpr uint8_t device = 0x40;
// IOCTL's device information has this bit for a character device.
constexpr uint16_t is_device = 0x80;

// The length of a path as DOS measures it against its limit: a drive letter
// and its colon are not counted.
unsigned dos_length(const char *path)
{
    unsigned length = strlen(path);
    return length >= 2 && path[1] == ':' ? length - 2 : length;
}

// The path that opens the entry found for pattern. DOS refuses a path longer
// than it takes, and the folder as typed joined to the stored name can be
// longer than the pattern (*.* becomes DOOM.EXE). The canonical folder has
// its dots resolved but gains the drive and the current folder, so it is no
// shorter as a rule: the typed folder serves where it fits, and otherwise
// the shorter of the two. On a tie the canonical one: DOS opens an absolute
// path of that length where it refuses the dotted one.
const char *path_to_open(const char *pattern)
{
    join_found_path(found_path, pattern, found.name);
    unsigned typed = dos_length(found_path);
    if (typed <= path_max)
        return found_path;
    // The folder and "." name the folder itself, which function 60h takes
    // as it takes any path.
    char folder[path_size + 1];
    join_found_path(folder, pattern, ".");
    // Function 60h writes the canonical form of a path (drive, full folder,
    // dots resolved, upper case), in at most 128 bytes.
    if (int21({.ax = 0x6000, .si = offset_of(folder), .di = offset_of(canonical_path)}).carry)
        return found_path;
    unsigned end = strlen(canonical_path);
    if (canonical_path[end - 1] != '\\')
        canonical_path[end++] = '\\';
    strcpy(canonical_path + end, found.name);
    return dos_length(canonical_path) <= typed ? canonical_path : found_path;
}

// Whether DOS opens path as a character device. It takes a file's name
// for a device's whatever its extension or folder (NUL.EXE, C:\DEV\CON.EXE),
// though the search found a real file of that name on a disk that another
// system wrote. Opening a device waits for nothing; reading may (CON).
bool opens_device(const char *path)
{
    dos_regs opened = int21({.ax = 0x3d00, .dx = offset_of(path)});   // read only
    if (opened.carry)
        return false;   // then open_input fails too, and says so
    // IOCTL's device information; DX stays 0, a file's, should it fail.
    dos_regs info = int21({.ax = 0x4400, .bx = opened.ax});
    int21({.ax = 0x3e00, .bx = opened.ax});
    return (info.dx & is_device) != 0;
}

}  // namespace

// Find-first with search attribute 0 matches ordinary files only: never
// directories, volume labels, hidden or system files. The last component
// of the path may hold ? and *. Given a device's own name it gives the
// device, and nothing after it; a match that DOS would open as a device is
// passed over, and the search goes on with find-next. Reading a device may
// never end (CON waits for the keyboard).
bool find_file(const char *path, dir_entry &entry)
{
    int21({.ax = 0x1a00, .dx = offset_of(&found)});   // set the DTA
    for (bool none = int21({.ax = 0x4e00, .cx = 0, .dx = offset_of(path)}).carry; !none;
         none = int21({.ax = 0x4f00}).carry) {
        if ((found.attribute & device) != 0)
            return false;
        entry.path = path_to_open(path);
        if (opens_device(entry.path))
            continue;
        entry.name = found.name;
        entry.size = found.size;
        return true;
    }
    return false;
}

unsigned path_length(const char *path)
{
    return strlen(path);
}

int open_input(const char *path)
{
    dos_regs r = int21({.ax = 0x3d00, .dx = offset_of(path)});   // read only
    return r.carry ? no_file : r.ax;
}

int read_byte(int file)
{
    // DOS writes it; the compiler sees only its offset go by.
    unsigned char byte = 0;
    dos_regs r = int21({.ax = 0x3f00, .bx = static_cast<uint16_t>(file), .cx = 1,
                        .dx = offset_of(&byte)});
    return r.carry || r.ax != 1 ? end_of_file : byte;
}

void close_input(int file)
{
    int21({.ax = 0x3e00, .bx = static_cast<uint16_t>(file)});
}

namespace {

// Output is gathered here and written to handle 1 in as few calls as the
// text allows.
char out[128];
unsigned out_length;

}  // namespace

void flush()
{
    int21({.ax = 0x4000, .bx = 1, .cx = static_cast<uint16_t>(out_length),
           .dx = offset_of(out)});
    out_length = 0;
}

void put(char c)
{
    if (out_length >= sizeof out - 1)
        flush();
    if (c == '\n')
        out[out_length++] = '\r';
    out[out_length++] = c;
}
